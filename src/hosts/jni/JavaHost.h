#pragma once

#include <jni.h>

#include "services/Host.h"

namespace kukivo {

/// Calls static methods of a Java host. Nothing is cached, so any thread may call.
class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM& machine) : machine(machine) {}

    /// An exception from the method is logged and cleared, and the call gives its fallback.
    std::optional<HostValue> call(const HostCall& call) override;

private:
    JavaVM& machine;
};

/// In real UTF-8, unlike the Java Native Interface's own. A null string is empty.
std::string fromJava(JNIEnv& java, jstring text);

}  // namespace kukivo
