#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace kukivo {

/// A real HTTP server on the loopback interface that plays every outside service. An unknown path answers 404.
class Internet {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string redirect;
        bool held = false;  ///< The request stays unanswered until `release`.
    };

    Internet();
    ~Internet();

    std::string url(std::string_view path = "") const;
    void serve(const std::string& path, std::string body) { answer(path, {std::move(body)}); }
    void redirect(const std::string& path, std::string to) { answer(path, {.status = 302, .redirect = std::move(to)}); }
    void answer(const std::string& path, Answer answer);
    void release(const std::string& path);

    /// Path and query of the requests so far that begin with `prefix`, in order of arrival.
    std::vector<std::string> requests(std::string_view prefix = "") const;
    int count(std::string_view prefix) const { return int(requests(prefix).size()); }

private:
    struct Server;
    std::unique_ptr<Server> server;
};

/// The bytes of a PNG file of one colour.
std::string pngOf(int width, int height, engine::Color color = {255, 0, 0});

}  // namespace kukivo
