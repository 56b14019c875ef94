/*
 * Turns SDL events into stage touches, back keys and background changes, and paces the frames.
 * Each turn empties the event queue before it advances the engine, so input counts in the frame
 * drawn next. Mouse and finger positions meet in `pointAt`, which takes fractions of the window to
 * design units. The engine's pause and quit flags decide whether a turn draws.
 */
#include "engine/MainLoop.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/render/Display.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr FingerId kMouse = -1;
constexpr int kBackgroundWaitMs = 250;

/// SDL also reports a touch screen's first finger as a mouse.
bool isRealLeftButton(const SDL_MouseButtonEvent& event) {
    return event.which != SDL_TOUCH_MOUSEID && event.button == SDL_BUTTON_LEFT;
}

}  // namespace

bool MainLoop::runFrame() {
    // Without an event to fill, SDL leaves what arrived in the queue for the loop below.
    if (engine.isPaused()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

    const auto now = Clock::now();
    // `lastFrame` moves on in paused turns too, so a long stay in the background does not pile up
    // into one step.
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
    engine.advance(elapsed.count());
    if (engine.isPaused() || engine.hasQuit()) return !engine.hasQuit();
    engine.drawFrame();

    // With vsync at the frame rate there is nothing left to wait for. Lost time is not made up.
    const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<double>(engine.frameInterval()));
    // At most half a frame is caught up: with an interval of 16 ms, a turn that ends 100 ms late
    // puts `nextFrame` 8 ms in the past, does not sleep, and leaves the next one due in 8 ms.
    nextFrame = std::max(nextFrame + interval, Clock::now() - interval / 2);
    std::this_thread::sleep_until(nextFrame);
    return true;
}

void MainLoop::setInBackground(bool inBackground) {
    if (inBackground == engine.isPaused()) return;
    inBackground ? application.enteredBackground() : application.enteringForeground();
}

void MainLoop::handle(const SDL_Event& event) {
    Stage& stage = engine.stage();
    switch (event.type) {
        case SDL_QUIT: return engine.quit();
        case SDL_WINDOWEVENT: return handleWindow(event.window.event);
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) stage.keyDown(Key::Back);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (isRealLeftButton(event.button)) stage.touchDown(kMouse, pointOfMouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (isRealLeftButton(event.button)) stage.touchUp(kMouse, pointOfMouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // Sent whether or not a button is held, so the stage can get a move without a touch
            // down before it.
            return stage.touchMove(kMouse, pointOfMouse(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return stage.touchDown(event.tfinger.fingerId, pointAt(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION:
            return stage.touchMove(event.tfinger.fingerId, pointAt(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP: return stage.touchUp(event.tfinger.fingerId, pointAt(event.tfinger.x, event.tfinger.y));
    }
}

void MainLoop::handleWindow(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.stage().cancelTouch();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
    }
}

// Mouse events count in window units, which can differ from pixels on a dense display. Dividing by
// the window size gives the fractions that finger events already carry: 400 of 800 is 0.5.
Vec2 MainLoop::pointOfMouse(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(engine.display().window(), &width, &height);
    return pointAt(float(x) / float(width), float(y) / float(height));
}

Vec2 MainLoop::pointAt(float x, float y) {
    const Size pixels = engine.display().pixelSize();
    return Viewport(engine.visibleSize(), pixels).toDesign({x * pixels.width, y * pixels.height});
}

}  // namespace engine
