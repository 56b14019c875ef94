#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/web/SharedMemory.h"

namespace engine {

/// Runs a function in a forked copy of this process, where a crash, an endless loop or a hunger for memory costs
/// nothing but the answer. The function sees the program as it was at the fork, without its threads and open files.
class ChildProcess {
public:
    struct Limits {
        std::chrono::milliseconds time{8000};
        size_t memory = 512 << 20;  ///< On top of what the program has already.
    };

    ChildProcess(const std::function<std::string()>& work, Limits limits);
    ChildProcess(const ChildProcess&) = delete;
    /// Ends the child if it still runs.
    ~ChildProcess();

    /// Never blocks.
    bool hasEnded();
    /// What the function returned; nothing if it did not get that far.
    std::optional<std::string> answer() const;

private:
    struct Mailbox {
        bool filled;
        size_t length;
        char text[1 << 20];
    };

    void runAndExit(const std::function<std::string()>& work, Limits limits) noexcept;

    SharedMemory<Mailbox> mailbox{1};
    pid_t child = -1;
};

}  // namespace engine
