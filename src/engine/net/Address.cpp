#include "engine/net/Address.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 'a' - 'A') : c; });
    return lower;
}

}  // namespace

std::string schemeOf(std::string_view address) {
    const size_t end = address.find_first_of(":/?# ");
    return end != address.npos && address[end] == ':' ? lowerCase(address.substr(0, end)) : "";
}

std::string hostOf(const std::string& address) {
    const std::string scheme = schemeOf(address);
    if (scheme != "http" && scheme != "https") return "";
    // libcurl forgives a missing or third slash, and would take the start of the path for the host.
    const auto rest = std::string_view(address).substr(scheme.size());
    if (!rest.starts_with("://") || rest.starts_with(":///")) return "";

    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, void (*)(void*)> owner(host, curl_free);
    return lowerCase(host);
}

std::string_view forLog(std::string_view address) {
    return address.substr(0, std::min<size_t>(address.find_first_of("?#\r\n"), 200));
}

}  // namespace engine
