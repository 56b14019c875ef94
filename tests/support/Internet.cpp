/*
 * Answers HTTP requests on a loopback port from a table that a test can change while the server
 * runs. The listening thread hands connections to a pool, whose workers log each request and look
 * up its path; one mutex guards the table, the log and the closing flag. A held answer parks its
 * worker on a condition variable until it is released or the server is destroyed.
 */
#include "support/Internet.h"

#include <fmt/core.h>
#include <httplib.h>

#include "drive/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace kukivo {

struct Internet::Server {
    void respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // An unknown path is stored as a 404 entry. The reference stays valid while others are
        // added, since map nodes do not move, so a waiting request sees later changes to its
        // entry.
        const Answer& answer = answers.try_emplace(request.path, Answer{.status = 404}).first->second;
        changed.wait(lock, [&] { return !answer.held || closing; });
        response.status = answer.status;
        // A type that the server does not compress.
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.redirect.empty()) response.set_header("Location", answer.redirect);
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    bool closing = false;
};

Internet::Internet() : server(std::make_unique<Server>()) {
    httplib::Server& http = server->http;
    // A held request occupies a worker, so the pool needs enough of them to go on answering
    // others.
    http.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // One request per connection keeps idle clients from tying up workers.
    http.set_keep_alive_max_count(1);
    http.Get(".*", [this](const auto& request, auto& response) { server->respond(request, response); });
    int listener = -1;
    // The library calls this while it binds, which is the only way to get at the listening socket
    // here.
    http.set_socket_options([&listener](int socket) { listener = socket; });
    server->port = http.bind_to_any_port("127.0.0.1");
    // The library's own backlog of five would make a burst of downloads wait for seconds.
    listen(listener, SOMAXCONN);
    server->thread = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

Internet::~Internet() {
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between its
        // check and its sleep.
        const std::lock_guard lock(server->mutex);
        server->closing = true;
    }
    // Must come before the join: the listening thread ends only when its workers do, and a held
    // one would never finish.
    server->changed.notify_all();
    server->http.stop();
    server->thread.join();
}

std::string Internet::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", server->port, path);
}

void Internet::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(server->mutex);
    server->answers[path] = std::move(answer);
}

void Internet::release(const std::string& path) {
    const std::lock_guard lock(server->mutex);
    // A path with no entry gets one here, with status 200 and an empty body.
    server->answers[path].held = false;
    server->changed.notify_all();
}

std::vector<std::string> Internet::requests(std::string_view prefix) const {
    const std::lock_guard lock(server->mutex);
    auto found = server->requests;
    std::erase_if(found, [prefix](const std::string& target) { return !target.starts_with(prefix); });
    return found;
}

std::string pngOf(int width, int height, engine::Color color) {
    // The image is written to disk and read back, so the folder has to last until the bytes are in
    // memory.
    const TemporaryFolder folder;
    engine::Image(width, height, color).savePng(folder.path() / "picture.png");
    return engine::readFile(folder.path() / "picture.png");
}

}  // namespace kukivo
