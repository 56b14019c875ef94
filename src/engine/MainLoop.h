#pragma once

#include <chrono>

#include "engine/Application.h"
#include "engine/Engine.h"

union SDL_Event;

namespace engine {

/// Runs a launched application in its window. The mouse or a touch screen is the finger, Escape is the back key, and a
/// minimised window is the background.
class MainLoop {
public:
    MainLoop(Engine& engine, Application& application) : engine(engine), application(application) {}

    /// Handles input, advances and draws one frame, and waits for the time of the next. In the background it only waits
    /// for an event. False once the application has quit.
    bool runFrame();
    void setInBackground(bool inBackground);

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handleWindow(int what);
    Vec2 pointOfMouse(int x, int y);
    /// Both run from 0 to 1 across the window.
    Vec2 pointAt(float x, float y);

    Engine& engine;
    Application& application;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

}  // namespace engine
