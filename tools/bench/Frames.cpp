/*
 * Measures what frames and screen changes cost, and registers the measurements under the class
 * names of the screens. Each function starts a game of its own through the harness and prepares it
 * before the timed loop, so that starting up is not counted. updateAndDrawList() is timed by the
 * library, whereas buildScreen() and wholeMenuFrame() time a part of each round with secondsFor()
 * and hand it over, so those two must be registered with UseManualTime().
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "app/ScreenTable.h"
#include "bench/Bench.h"
#include "drive/Harness.h"
#include "engine/render/Display.h"
#include "screens/start/Scene01Loading.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo::bench {
namespace {

/// Indonesia has the most on screen.
const HarnessOptions kOptions{.country = "Indonesia"};

// Stops at the finished draw list and draws nothing, so the figure is that of the game's own work.
void updateAndDrawList(benchmark::State& state, ScreenId screen) {
    Harness game(kOptions);
    game.open(screen);
    game.wait(10);
    for ([[maybe_unused]] auto frame : state) {
        game.engine().advance(Harness::kFrame);
        // Nobody reads the list, so without this the compiler would be free to drop work on it.
        benchmark::DoNotOptimize(&game.engine().buildDrawList());
    }
}

/// With a display and a sound device, so that whatever a screen decodes or uploads is counted.
void buildScreen(benchmark::State& state, ScreenId screen) {
    Harness game(kOptions);
    game.engine().display();
    game.engine().sound().openDevice();
    // Effects are loaded ahead of the loop, so that no visit is charged for them.
    VantoAudio::preloadAllEffects();
    game.open(ScreenId::Exit);
    double slowest = 0;
    for ([[maybe_unused]] auto visit : state) {
        if (screen == ScreenId::Loading) {
            // Both ways there prefetch it; the shorter, the language button, takes this long.
            Scene01Loading::prefetch();
            std::this_thread::sleep_for(std::chrono::milliseconds(450));
        }
        // Only the change itself is timed. Waiting, going back to Exit and unloading come after
        // the clock has stopped.
        const double seconds = secondsFor([&] { goTo(screen); });
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        game.wait(1);
        game.open(ScreenId::Exit);
        // If these packs stayed in memory, later visits could find them there and only the first
        // would pay for loading.
        for (const char* ownPack : {"SceneSplash", "SceneLoading", "SceneMore"}) VantoRes::unloadTexturePack(ownPack);
    }
    state.counters["slowest_ms"] = 1000 * slowest;
}

// Without the wait the time would cover little more than handing the list over.
void drawToTheEnd(Display& display, const DrawList& list) {
    display.draw(list);
    awaitDrawing(display);
}

/// The argument is how far the panorama is scrolled. Frames of three blended full-screen quads alternate with the
/// menu's.
void wholeMenuFrame(benchmark::State& state) {
    Harness game(kOptions);
    Engine& engine = game.engine();
    Display& display = engine.display();
    game.open(ScreenId::Menu);
    game.wait(10);
    // For an argument of 1250 the finger goes from x = 700 to x = -550, well past the edge of the
    // screen.
    game.drag({700, 760}, {700 - float(state.range()), 760});

    DrawList quads;
    quads.begin(engine.visibleSize(), 1);
    const Picture veil = pictureOf(Image(1366, 768, {200, 100, 50, 128}));
    for (int i = 0; i < 3; ++i) quads.addPicture(*veil, {}, kWhite);
    // Each list is drawn once untimed, which keeps the cost of a first drawing out of the figures.
    drawToTheEnd(display, quads);
    drawToTheEnd(display, engine.buildDrawList());

    double menuSeconds = 0;
    double quadSeconds = 0;
    size_t drawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        const double seconds = secondsFor([&] {
            engine.advance(Harness::kFrame);
            const DrawList& list = engine.buildDrawList();
            drawCalls = std::max(drawCalls, list.batches().size());
            drawToTheEnd(display, list);
        });
        state.SetIterationTime(seconds);
        menuSeconds += seconds;
        // Timed in the same loop but left out of the iteration time, so both sums meet the same
        // load on the machine. Menu frames of 6 ms against quads of 3 ms give a ratio of 2.
        quadSeconds += secondsFor([&] { drawToTheEnd(display, quads); });
    }
    state.counters["times_three_quads"] = menuSeconds / quadSeconds;
    state.counters["draw_calls"] = double(drawCalls);
}

}  // namespace

void registerFrameBenchmarks() {
    for (const auto& screen : screenTable()) {
        if (screen.id > ScreenId::Cake) continue;
        const auto name = fmt::format("UpdateAndDrawList/{}", screen.className);
        benchmark::RegisterBenchmark(name.c_str(), updateAndDrawList, screen.id)->Iterations(3600);
    }
    // The range yields 0, 1250, 2500 and 3750, with 200 frames for each.
    benchmark::RegisterBenchmark("WholeMenuFrame", wholeMenuFrame)
        ->DenseRange(0, 3750, 1250)
        ->Iterations(200)
        ->UseManualTime();
    for (const auto& screen : screenTable()) {
        const auto name = fmt::format("BuildScreen/{}", screen.className);
        benchmark::RegisterBenchmark(name.c_str(), buildScreen, screen.id)->Iterations(10)->UseManualTime();
    }
}

}  // namespace kukivo::bench
