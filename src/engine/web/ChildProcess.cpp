#include "engine/web/ChildProcess.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

namespace engine {
namespace {

/// A host's signal handlers count on threads that the child does not have.
void restoreDefaultSignals() {
    for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

/// The alarm ends the child by itself, so it cannot run on when its parent is paused or gone.
void limitTime(std::chrono::microseconds time) {
    const itimerval once{{}, {time.count() / 1'000'000, time.count() % 1'000'000}};
    setitimer(ITIMER_REAL, &once, nullptr);
}

void limitMemory(size_t extra) {
    size_t pages = 0;
    if (!(std::ifstream("/proc/self/statm") >> pages)) return;
    const rlim_t most = pages * size_t(getpagesize()) + extra;
    const rlimit addressSpace{most, most};
    setrlimit(RLIMIT_AS, &addressSpace);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<std::string()>& work, Limits limits) {
    if (mailbox.items().empty()) return;
    child = fork();
    if (child == 0) runAndExit(work, limits);
}

ChildProcess::~ChildProcess() {
    if (hasEnded()) return;
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void ChildProcess::runAndExit(const std::function<std::string()>& work, Limits limits) noexcept {
    restoreDefaultSignals();
    limitTime(limits.time);
    limitMemory(limits.memory);
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    close_range(STDERR_FILENO + 1, ~0U, 0);

    try {
        const std::string text = work();
        Mailbox& box = mailbox.items().front();
        box.length = text.copy(box.text, sizeof box.text);
        box.filled = box.length == text.size();
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    // No destructor and no exit handler may run here: what they would tidy up belongs to the parent.
    _exit(EXIT_SUCCESS);
}

bool ChildProcess::hasEnded() {
    if (child > 0 && waitpid(child, nullptr, WNOHANG) != 0) child = -1;
    return child < 0;
}

std::optional<std::string> ChildProcess::answer() const {
    if (mailbox.items().empty() || !mailbox.items().front().filled) return std::nullopt;
    const Mailbox& box = mailbox.items().front();
    return std::string(box.text, std::min(box.length, sizeof box.text));
}

}  // namespace engine
