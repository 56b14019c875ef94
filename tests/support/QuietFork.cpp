// AddressSanitizer's allocator, unlike the C library's, does not guard its locks across a fork. A child that is forked
// while the test server or the transfer thread holds one waits for it for ever. So, under that sanitizer, a fork waits
// until all other threads sleep.
#ifdef __SANITIZE_ADDRESS__

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool othersSleep() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == std::to_string(gettid())) continue;
        std::string status;
        std::getline(std::ifstream(task.path() / "stat"), status);
        if (status.find(") S ") == status.npos) return false;
    }
    return true;
}

void awaitQuiet() {
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    // One look can miss a thread that is woken by another which then falls asleep itself.
    while (!(othersSleep() && othersSleep()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
}

[[maybe_unused]] const int registered = pthread_atfork(awaitQuiet, nullptr, nullptr);

}  // namespace

#endif
