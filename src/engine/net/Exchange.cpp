#include "engine/net/Exchange.h"

#include <curl/curl.h>

#include "engine/Log.h"
#include "engine/net/Address.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::string redirectOf(CURL* handle) {
    char* text = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &text);
    return text ? text : "";
}

}  // namespace

Exchange::Exchange(Request wanted) : request(std::move(wanted)) {
    if (hostOf(request.address).empty()) return;
    handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(request.timeLimit.count()));
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Exchange::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

Exchange::~Exchange() {
    curl_easy_cleanup(handle);
}

size_t Exchange::receive(char* bytes, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    if (self.body.size() + count > self.request.sizeLimit) return 0;
    self.body.append(bytes, count);
    return count;
}

Response Exchange::finish(int code) {
    if (!handle) return {};
    if (code != CURLE_OK) {
        log("net", "{}: {}", forLog(request.address), curl_easy_strerror(CURLcode(code)));
        return {};
    }
    if (!request.file.empty()) return {.ok = writeFile(request.file, body)};
    return {true, std::move(body), redirectOf(handle)};
}

Response Exchange::perform(Request request) {
    Exchange exchange(std::move(request));
    return exchange.finish(exchange.handle ? curl_easy_perform(exchange.handle) : CURLE_URL_MALFORMAT);
}

}  // namespace engine
