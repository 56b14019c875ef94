#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view tag, std::string_view message)>;

/// Lines go to standard error until a sink is set; an empty sink sends them there again.
void setLogSink(LogSink sink);

/// May be called from any thread.
void logLine(std::string_view tag, std::string_view message);

template <class... Arguments>
void log(std::string_view tag, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(tag, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace engine
