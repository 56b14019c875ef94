#include "engine/Log.h"

#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void logLine(std::string_view tag, std::string_view message) {
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(tag, message);
    // A closed standard error is no reason to stop the game.
    std::fputs(fmt::format("[{}] {}\n", tag, message).c_str(), stderr);
}

}  // namespace engine
