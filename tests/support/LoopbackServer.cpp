/*
 * Plays a web service for tests, including redirects, replies that hang and bodies that break off.
 * The constructor returns only when the server is running, so an address can be used at once.
 * Requests are handled on pool threads, while the test's thread sets answers and reads the log
 * under the same mutex. Destroying the server first frees hanging requests, then stops listening
 * and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace kukivo {

struct LoopbackServer::Running {
    void respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // A copy, so a request that hangs still sends the body and status that were set when it
        // arrived. An unknown path gets 404 and leaves no entry behind.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // Looks at the table again and not at the copy, because `release` changes only the table.
        // The wait gives up the mutex, so other requests and the test can go on.
        if (answer.hangs) changed.wait(lock, [&] { return isStopping || !answers[request.path].hangs; });
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (!answer.cutOff) return response.set_content(answer.body, answer.contentType);
        // A body of 20 bytes is announced as 120. The provider writes the 20 and returns false,
        // which makes the library drop the connection, so the client sees a transfer cut short.
        response.set_content_provider(answer.body.size() + 100, answer.contentType,
                                      [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    bool isStopping = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : running(std::make_unique<Running>()) {
    auto& server = running->server;
    // Up to sixteen requests can hang or run side by side. The library takes ownership of the
    // pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const auto& request, auto& response) { running->respond(request, response); });
    int listener = -1;
    server.set_socket_options([&listener](int socket) { listener = socket; });
    // The system picks a free port, so several servers can run at once.
    running->port = server.bind_to_any_port("127.0.0.1");
    // The library's own backlog of five would make a burst of downloads wait for seconds.
    listen(listener, SOMAXCONN);
    running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(running->mutex);
        running->isStopping = true;
    }
    // Hanging workers wake, see the flag and answer; without this the join below would wait for
    // them forever.
    running->changed.notify_all();
    running->server.stop();
    running->thread.join();
}

std::string LoopbackServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(running->port) + path;
}

void LoopbackServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(running->mutex);
    // Wakes nobody: a request that already hangs is let go through `release`.
    running->answers[path] = std::move(answer);
}

void LoopbackServer::release(const std::string& path) {
    const std::lock_guard lock(running->mutex);
    running->answers[path].hangs = false;
    running->changed.notify_all();
}

std::vector<std::string> LoopbackServer::requests(std::string_view prefix) const {
    const std::lock_guard lock(running->mutex);
    auto found = running->requests;
    std::erase_if(found, [prefix](const std::string& target) { return !target.starts_with(prefix); });
    // A copy made under the lock, so the caller can go through it while new requests arrive.
    return found;
}

}  // namespace kukivo
