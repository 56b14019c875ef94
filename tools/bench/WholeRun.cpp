/*
 * Measures launch, loading, memory and the driver's speed in separate processes, so that memory
 * and caches left by one measurement do not colour another. figuresOf() starts this same program
 * with --child and a task; there runAsChild() does the work and prints its figures, which the
 * parent reads back into a map. The names printed by a task and those looked up by the benchmarks
 * must therefore agree. The driver is a program of its own, kukivo-drive, which has to lie in the
 * same folder as this one.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/GameApplication.h"
#include "app/ScreenTable.h"
#include "bench/Bench.h"
#include "drive/TemporaryFolder.h"
#include "engine/MainLoop.h"
#include "engine/render/Display.h"
#include "hosts/desktop/DesktopHost.h"
#include "services/CustomVar.h"
#include "services/VantoRes.h"

namespace kukivo::bench {
namespace {

constexpr double kMiB = 1 << 20;

// The link leads to the running executable, so a child is the same build whatever the working
// folder or the command line.
std::filesystem::path thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

double residentMiB() {
    double pages = 0;
    // The first number is the total size and is overwritten by the second, the resident pages.
    // With pages of 4096 bytes, 25600 of them make 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(getpagesize()) / kMiB;
}

// The size of the shared packs once decoded, at four bytes a pixel: 1024 by 1024 makes 4 MiB. Only
// the headers are read, and value() throws if one cannot be understood.
double packsMiB() {
    double bytes = 0;
    for (int pack = 0; pack < VantoRes::kSharedPacks; ++pack) {
        const auto file = bundledAssets() / fmt::format("tpack/{}.png", VantoRes::sharedPack(pack));
        const ImageHeader header = ImageHeader::read(readFile(file, 64)).value();
        bytes += 4.0 * header.width * header.height;
    }
    return bytes / kMiB;
}

void print(std::string_view name, double figure) {
    // The reader splits at white space and takes at most 63 characters of a name, so a name must
    // be short and without blanks.
    std::cout << name << ' ' << std::fixed << figure << std::endl;
}

// The parent subtracts its own reading from one made in the child. That works because on Linux the
// steady clock counts from the same origin in all processes.
double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The game as the desktop program runs it, with every address left empty.
struct RunningGame {
    RunningGame() { game.launchFinished(); }

    // The first test covers the time before there is any scene.
    bool shows(std::string_view screen) { return engine.stage().scene() && engine.stage().scene()->name() == screen; }
    void playFrame() {
        loop.runFrame();
        awaitDrawing(engine.display());
    }
    // There is no time limit, so the screen must be one that the game reaches by itself.
    void playUntil(std::string_view screen) {
        while (!shows(screen)) playFrame();
    }
    // Moves the game on by its longest step without waiting for real time, and draws one frame in
    // eight: 16 frames draw the ones numbered 7 and 15.
    void hurry(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.advance(Engine::kLongestFrame);
            if (frame % 8 != 7) continue;
            engine.drawFrame();
            awaitDrawing(engine.display());
        }
    }

    // The order of these members matters. The engine needs the folder's path and the loop needs
    // the engine and the game; as destruction runs backwards, the folder outlives them all.
    TemporaryFolder data;
    Engine engine{{.writableFolder = data.path()}};
    DesktopHost host;
    GameApplication game{host, {}};
    MainLoop loop{engine, game};
};

/// Ten screen changes and a change of language, so many times. Returns the most memory that any of those screens had.
double tour(RunningGame& running, int rounds) {
    double most = 0;
    std::vector<ScreenId> stops;
    for (const auto& screen : screenTable()) {
        if (screen.id != ScreenId::Splash && screen.id != ScreenId::Loading) stops.push_back(screen.id);
    }
    for (int round = 0; round < rounds; ++round) {
        for (int change = 0; change < 10; ++change) {
            // The count runs on from round to round, so screens beyond the tenth get their turn
            // too. With 14 stops, round 1 begins at stop 10 and is back at stop 0 with its fifth
            // change.
            goTo(stops[(10 * round + change) % stops.size()], 0.2f);
            running.hurry(16);
            most = std::max(most, residentMiB());
        }
        // Switches between 0 and 1. Both tours have an even number of rounds, so memory before and
        // after the second is read in the same language.
        CustomVar::setBahasa(1 - CustomVar::getBahasa());
        goTo(ScreenId::Loading, 0.25f);
        running.hurry(32);
    }
    return most;
}

void measureLoadingAndMemory() {
    RunningGame running;
    running.playUntil("Scene01Loading");
    print("loading_s", secondsFor([&] { running.playUntil("Scene02Menu"); }));
    running.hurry(16);
    // Growth is counted once every screen has been seen in both languages and the caches have filled.
    tour(running, 12);
    const double before = residentMiB();
    // The tour runs while this argument is worked out, so the line below reads the memory after
    // it.
    print("resident_MiB", tour(running, 20));
    print("growth_MiB", residentMiB() - before);
}

// Gives the memory of a process that has only a window of the game's size with one blank frame, to
// be deducted from that of the game.
void measureEmptyWindow() {
    Display display("", {1366, 768}, {});
    DrawList nothing;
    nothing.begin({1366, 768}, 1);
    display.draw(nothing);
    display.present();
    awaitDrawing(display);
    print("empty_window_MiB", residentMiB());
}

std::map<std::string, double> figuresOf(std::string_view task) {
    std::map<std::string, double> figures;
    // The quotes keep a path with blanks together, and exec puts the program in the place of the
    // shell.
    FILE* child = popen(fmt::format("exec '{}' --child {}", thisProgram().string(), task).c_str(), "r");
    char name[64];
    // Ends with the output or at the first pair that does not parse. The limit of 63 leaves room
    // for the closing zero in name.
    for (double figure = 0; fscanf(child, "%63s %lf", name, &figure) == 2;) figures[name] = figure;
    // A child that was given an unknown task exits with 2 and ends up here.
    if (pclose(child) != 0) throw std::runtime_error(fmt::format("measuring {} failed", task));
    return figures;
}

void launchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) {
        const double start = monotonicSeconds();
        // The start is taken before the child exists, so the time includes creating the process.
        // at() throws if the figure is missing.
        state.SetIterationTime(figuresOf("launch").at("first_frame_at") - start);
    }
}

void loadingAndMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const auto figures = figuresOf("tour");
        state.SetIterationTime(figures.at("loading_s"));
        state.counters["packs_MiB"] = packsMiB();
        // What the game needs besides its packs and a bare window: 400 MiB in all, less 90 for the
        // window and 240 for the packs, would leave 70.
        state.counters["beyond_packs_MiB"] =
            figures.at("resident_MiB") - figuresOf("empty").at("empty_window_MiB") - packsMiB();
        state.counters["growth_MiB"] = figures.at("growth_MiB");
    }
}

void driveTheMenu(benchmark::State& state) {
    constexpr double kGameSeconds = 600;
    const auto command = fmt::format("printf 'open Scene02Menu\\nwait {}\\n' | '{}' >/dev/null", kGameSeconds,
                                     (thisProgram().parent_path() / "kukivo-drive").string());
    for ([[maybe_unused]] auto run : state) {
        const double seconds = secondsFor([&] {
            if (std::system(command.c_str()) != 0) state.SkipWithError("kukivo-drive failed");
        });
        state.SetIterationTime(seconds);
        // If 600 seconds of the game take 6 real ones, this is 100.
        state.counters["times_real_time"] = kGameSeconds / seconds;
    }
}

}  // namespace

int runAsChild(std::string_view task) {
    if (task == "launch") {
        RunningGame running;
        running.playFrame();
        // Read only after playFrame() has waited for the drawing, so the frame really is finished.
        print("first_frame_at", monotonicSeconds());
    } else if (task == "tour") {
        measureLoadingAndMemory();
    } else if (task == "empty") {
        measureEmptyWindow();
    } else {
        return 2;
    }
    return 0;
}

void registerWholeRunBenchmarks() {
    benchmark::RegisterBenchmark("LaunchToFirstFrame", launchToFirstFrame)->Iterations(10)->UseManualTime();
    benchmark::RegisterBenchmark("LoadingScreenAndMemory", loadingAndMemory)->Iterations(1)->UseManualTime();
    benchmark::RegisterBenchmark("DriveTheMenu", driveTheMenu)->Iterations(1)->UseManualTime();
}

}  // namespace kukivo::bench
