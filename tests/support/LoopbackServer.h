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
        bool hangs = false;    ///< Says nothing until the server goes.
        bool cutOff = false;   ///< Promises more than it sends.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Scheme, host and port, followed by the path.
    std::string address(const std::string& path = "") const;
    void answer(const std::string& path, Answer answer);
    /// Path and query of every request so far, as they were sent.
    std::vector<std::string> requests() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace kukivo
