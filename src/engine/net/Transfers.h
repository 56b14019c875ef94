#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/net/Exchange.h"

namespace engine {

/// Runs requests on a thread of its own. Handlers run on the main thread, from `deliver`, never inside `start`.
class Transfers {
public:
    using Handler = std::function<void(const Response&)>;

    Transfers();
    ~Transfers();

    /// Once `owner` is gone, the transfer is abandoned and the handler never runs.
    void start(Request request, const std::shared_ptr<void>& owner, Handler handler);
    /// Work done elsewhere, which counts as a transfer until `isDone`, asked at each delivery, answers true.
    void await(std::function<bool()> isDone, const std::shared_ptr<void>& owner, std::function<void()> handler);
    /// A request whose answer nobody looks at.
    void send(std::string address);
    void deliver();
    bool isIdle() const { return waiting.empty(); }

private:
    class Worker;
    struct Waiting {
        std::weak_ptr<void> owner;
        Handler handler;
        std::function<bool()> isDone;  ///< Only for work done elsewhere.
    };

    std::shared_ptr<void> ownerOfSent = std::make_shared<bool>();
    std::map<uint64_t, Waiting> waiting;
    std::vector<std::pair<uint64_t, Response>> refused;
    uint64_t lastId = 0;
    std::unique_ptr<Worker> worker;  ///< Started by the first request that needs the network.
};

/// Starts transfers that end with it. A handler may destroy the downloader that calls it.
class Downloader {
public:
    explicit Downloader(Transfers& transfers) : transfers(transfers) {}
    Downloader(const Downloader&) = delete;

    void download(std::string address, std::filesystem::path file, std::function<void()> onSuccess,
                  std::function<void()> onError = {});
    void fetch(Request request, Transfers::Handler handler);
    void await(std::function<bool()> isDone, std::function<void()> handler);

private:
    Transfers& transfers;
    std::shared_ptr<void> alive = std::make_shared<bool>();
};

}  // namespace engine
