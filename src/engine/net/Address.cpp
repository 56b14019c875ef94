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

using Url = std::unique_ptr<CURLU, void (*)(CURLU*)>;

std::string partOf(const Url& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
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

    const Url url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return "";
    return lowerCase(partOf(url, CURLUPART_HOST));
}

bool isWithinDomain(const std::string& address, std::string_view domain) {
    return !domain.empty() && ("." + hostOf(address)).ends_with("." + lowerCase(domain));
}

std::string resolveAddress(const std::string& base, std::string_view reference) {
    constexpr auto kBlanks = " \t\r\n";
    reference.remove_prefix(std::min(reference.find_first_not_of(kBlanks), reference.size()));
    reference = reference.substr(0, reference.find_last_not_of(kBlanks) + 1);
    if (!schemeOf(reference).empty()) return std::string(reference);
    // libcurl would take these two for the name of another file in the same folder.
    if (reference.empty() || reference.starts_with('#')) return base.substr(0, base.find('#')).append(reference);

    const Url url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(reference).c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK)
        return "";
    return partOf(url, CURLUPART_URL);
}

std::string_view forLog(std::string_view address) {
    return address.substr(0, std::min<size_t>(address.find_first_of("?#\r\n"), 200));
}

}  // namespace engine
