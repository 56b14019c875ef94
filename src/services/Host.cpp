/*
 * Passes calls to the registered host and checks the type of the answer, so that a caller gets a
 * value of its fallback's type even without a host or after a failed call.
 */
#include "services/Host.h"

#include <atomic>

#include "engine/Log.h"

namespace kukivo {
namespace {

std::atomic<Host*> currentHost = nullptr;

const char* typeCode(const HostValue& value) {
    // These follow the order of HostValue's alternatives, since the index picks the code.
    constexpr const char* kCodes[] = {"V", "Z", "I", "F", "Ljava/lang/String;"};
    return kCodes[value.index()];
}

}  // namespace

std::string HostCall::signature() const {
    std::string text = "(";
    for (const auto& argument : arguments) text += typeCode(argument);
    return text + ")" + typeCode(fallback);
}

void setHost(Host* host) {
    currentHost = host;
}

HostValue callHost(const HostCall& call) {
    // Read once, so that the test and the call use the same pointer.
    Host* host = currentHost;
    const auto result = host ? host->call(call) : std::nullopt;
    if (result && result->index() == call.fallback.index()) return *result;
    engine::log("host", "no static method {}.{}{}", call.classPath, call.method, call.signature());
    return call.fallback;
}

}  // namespace kukivo
