#pragma once

#include <string>

namespace engine {

/// In lower case; empty when the address has none.
std::string schemeOf(std::string_view address);
/// The host of an http or https address, in lower case; empty for any other address.
std::string hostOf(const std::string& address);
/// Whether the host is the domain itself or lies below it. An empty domain holds nothing.
bool isWithinDomain(const std::string& address, std::string_view domain);
/// Where a reference leads from the page at `base`. One with a scheme of its own stays as it is; a broken one is empty.
std::string resolveAddress(const std::string& base, std::string_view reference);
/// Without query and fragment, which may hold a key.
std::string_view forLog(std::string_view address);

}  // namespace engine
