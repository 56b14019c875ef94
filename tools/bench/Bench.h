#pragma once

#include <SDL.h>

#include <chrono>
#include <string_view>

#include "engine/render/Display.h"

namespace kukivo::bench {

/// The cost of frames and of building screens.
void registerFrameBenchmarks();
/// Launch, loading, memory and the driver's speed. Each is measured in a process of its own.
void registerWholeRunBenchmarks();
/// What such a process does. It prints its figures, a name and a number to a line.
int runAsChild(std::string_view task);

/// Unlike a window, an offscreen surface puts drawing off until somebody looks. Reading one pixel back is a look.
inline void awaitDrawing(engine::Display& display) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(display.window()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace kukivo::bench
