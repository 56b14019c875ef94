#pragma once

#include <chrono>
#include <functional>

#include "services/Host.h"

namespace kukivo {

/// The device services of a Linux desktop. It has no ad network and no analytics: their methods do nothing and answer
/// "not ready".
class DesktopHost : public Host {
public:
    using Clock = std::chrono::steady_clock;

    explicit DesktopHost(std::function<Clock::time_point()> now = Clock::now) : now(std::move(now)) {}

    std::optional<HostValue> call(const HostCall& call) override;

private:
    std::string fetch(const std::string& address);

    std::function<Clock::time_point()> now;
    Clock::time_point noFetchBefore = Clock::time_point::min();
};

}  // namespace kukivo
