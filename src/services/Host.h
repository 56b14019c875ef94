#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kukivo {

/// An argument or a result of a call into the host; the first alternative is "no result".
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

/// One call of a static method of the host app.
struct HostCall {
    std::string classPath;  ///< With slashes.
    std::string method;
    std::vector<HostValue> arguments;
    HostValue fallback;  ///< Of the kind of the result.

    /// In the notation of the Java Native Interface, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

/// The program that runs the game and carries the device's services.
class Host {
public:
    virtual ~Host() = default;

    /// Returns when the method has, and nothing when the host lacks it. The ad call-backs may call from any thread.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;
};

/// The host must outlive its use; with none, every call gives its fallback.
void setHost(Host* host);
HostValue callHost(const HostCall& call);

namespace detail {

inline HostValue hostValue(HostValue value) {
    return value;
}

template <std::same_as<char> Letter>
HostValue hostValue(const Letter* text) {
    return std::string(text ? text : "");
}

}  // namespace detail

/// A method that the host lacks is logged, and gives false, 0 or an empty text.
template <class Result = std::monostate, class... Arguments>
Result callHost(const char* classPath, const char* method, const Arguments&... arguments) {
    return std::get<Result>(callHost({classPath, method, {detail::hostValue(arguments)...}, Result()}));
}

}  // namespace kukivo
