#pragma once

#include <string>

namespace engine {

/// In lower case; empty when the address has none.
std::string schemeOf(std::string_view address);
/// The host of an http or https address, in lower case; empty for any other address.
std::string hostOf(const std::string& address);
/// Without query and fragment, which may hold a key.
std::string_view forLog(std::string_view address);

}  // namespace engine
