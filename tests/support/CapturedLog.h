#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace kukivo {

/// Collects the log's messages while it lives.
struct CapturedLog {
    CapturedLog() {
        engine::setLogSink([this](std::string_view, std::string_view message) { lines.emplace_back(message); });
    }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() { engine::setLogSink({}); }

    std::vector<std::string> lines;
};

}  // namespace kukivo
