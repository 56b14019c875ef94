#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kukivo {

/// A real HTTP server on a free loopback port. A path that has not been given an answer gets status 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        std::string contentType = "text/plain";
        int status = 200;
        std::string location;  ///< For a redirect.
        bool hangs = false;    ///< Says nothing until it is released, or the server goes.
        bool cutOff = false;   ///< Promises more than it sends.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Scheme, host and port, followed by the path.
    std::string address(const std::string& path = "") const;
    void answer(const std::string& path, Answer answer);
    void serve(const std::string& path, std::string body) { answer(path, {std::move(body)}); }
    void redirect(const std::string& path, std::string to) { answer(path, {.status = 302, .location = std::move(to)}); }
    /// Lets the answer that hangs go out.
    void release(const std::string& path);
    /// Path and query of every request so far that begins with `prefix`, as they were sent.
    std::vector<std::string> requests(std::string_view prefix = "") const;
    int count(std::string_view prefix) const { return int(requests(prefix).size()); }

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace kukivo
