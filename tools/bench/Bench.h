#pragma once

#include <chrono>
#include <string_view>

namespace kukivo::bench {

/// The cost of frames and of building screens.
void registerFrameBenchmarks();
/// Launch, loading, memory and the driver's speed. Each is measured in a process of its own.
void registerWholeRunBenchmarks();
/// What such a process does. It prints its figures, a name and a number to a line.
int runAsChild(std::string_view task);

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace kukivo::bench
