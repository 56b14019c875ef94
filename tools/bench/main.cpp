/*
 * Runs the benchmarks or, when called with --child and a task, a single measurement whose result
 * becomes the exit code. The environment is set first because both ways need it before SDL starts.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/Bench.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    // Real OpenGL in software and a real mixer, but nothing to see or hear.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    engine::setLogSink([](std::string_view, std::string_view) {});
    // This has to come before the library looks at the arguments, since it would report --child as
    // unrecognized.
    if (argc == 3 && argv[1] == std::string_view("--child")) return kukivo::bench::runAsChild(argv[2]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    kukivo::bench::registerFrameBenchmarks();
    kukivo::bench::registerWholeRunBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
