#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

/// A GET request. Only http and https are spoken, also after a redirect, and certificates are checked.
struct Request {
    std::string address;
    std::filesystem::path file;  ///< Where the answer is stored; when empty it is handed over in memory.
    bool followRedirects = true;
    size_t sizeLimit = 8 << 20;
    std::chrono::milliseconds timeLimit{8000};
};

struct Response {
    bool ok = false;  ///< The whole answer came, with a status below 400, and has been stored if that was asked for.
    std::string body;
    std::string redirect;  ///< Where a redirect that was not followed leads.
};

/// One request on its way through libcurl.
class Exchange {
public:
    explicit Exchange(Request request);
    Exchange(const Exchange&) = delete;
    ~Exchange();

    /// Null when the address cannot be fetched; then the network is never touched.
    void* curlHandle() const { return handle; }
    /// Takes libcurl's result code.
    Response finish(int code);

    /// Blocks until the answer is there or the time limit has passed.
    static Response perform(Request request);

private:
    static size_t receive(char* bytes, size_t, size_t count, void* exchange);

    Request request;
    std::string body;
    void* handle = nullptr;
};

}  // namespace engine
