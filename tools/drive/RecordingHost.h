#pragma once

#include <functional>
#include <map>

#include "services/Host.h"

namespace kukivo {

/// A host that has every method, does nothing outside, and tells of each call.
class RecordingHost : public Host {
public:
    /// `record` gets the method's name and its arguments, with blanks between.
    RecordingHost(std::string country, bool online, std::function<void(std::string)> record);

    std::optional<HostValue> call(const HostCall& call) override;

    /// By method name. Any other method answers false, 0 or an empty text.
    std::map<std::string, HostValue> answers;

private:
    std::function<void(std::string)> record;
};

}  // namespace kukivo
