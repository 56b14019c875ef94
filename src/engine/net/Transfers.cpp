#include "engine/net/Transfers.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/Address.h"

namespace engine {

class Transfers::Worker {
public:
    struct Job {
        uint64_t id;
        std::weak_ptr<void> owner;
        Request request;
        std::unique_ptr<Exchange> exchange;
    };

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }

    ~Worker() {
        thread.request_stop();
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void add(Job job) {
        const std::lock_guard lock(mutex);
        queued.push_back(std::move(job));
        curl_multi_wakeup(multi);
    }

    std::vector<std::pair<uint64_t, Response>> takeFinished() {
        const std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            beginQueued();
            dropWhere([](const Job& job) { return job.owner.expired(); });
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, active.empty() ? 3'600'000 : 200, nullptr);
        }
        dropWhere([](const Job&) { return true; });
    }

    void beginQueued() {
        std::unique_lock lock(mutex);
        auto jobs = std::exchange(queued, {});
        lock.unlock();
        for (auto& job : jobs) {
            job.exchange = std::make_unique<Exchange>(std::move(job.request));
            CURL* handle = job.exchange->curlHandle();
            curl_multi_add_handle(multi, handle);
            active.emplace(handle, std::move(job));
        }
    }

    void finish(CURL* handle, CURLcode code) {
        curl_multi_remove_handle(multi, handle);
        const Job job = std::move(active.extract(handle).mapped());
        if (job.owner.expired()) return;
        Response response = job.exchange->finish(code);
        const std::lock_guard lock(mutex);
        finished.emplace_back(job.id, std::move(response));
    }

    void dropWhere(bool (*matches)(const Job&)) {
        std::erase_if(active, [&](const auto& entry) {
            if (!matches(entry.second)) return false;
            curl_multi_remove_handle(multi, entry.first);
            return true;
        });
    }

    CURLM* multi = nullptr;
    std::map<CURL*, Job> active;  ///< The thread's own.
    std::mutex mutex;
    std::vector<Job> queued;
    std::vector<std::pair<uint64_t, Response>> finished;
    std::jthread thread;
};

Transfers::Transfers() = default;
Transfers::~Transfers() = default;

void Transfers::start(Request request, const std::shared_ptr<void>& owner, Handler handler) {
    waiting.emplace(++lastId, Waiting{owner, std::move(handler)});
    if (hostOf(request.address).empty()) {
        refused.emplace_back(lastId, Response());
        return;
    }
    if (!worker) worker = std::make_unique<Worker>();
    worker->add({lastId, owner, std::move(request)});
}

void Transfers::await(std::function<bool()> isDone, const std::shared_ptr<void>& owner, std::function<void()> handler) {
    waiting.emplace(++lastId,
                    Waiting{owner, [handler = std::move(handler)](const Response&) { handler(); }, std::move(isDone)});
}

void Transfers::send(std::string address) {
    start({std::move(address)}, ownerOfSent, [](const Response&) {});
}

void Transfers::deliver() {
    auto finished = std::exchange(refused, {});
    if (worker) std::ranges::move(worker->takeFinished(), std::back_inserter(finished));
    for (const auto& [id, entry] : waiting) {
        if (entry.isDone && !entry.owner.expired() && entry.isDone()) finished.emplace_back(id, Response());
    }
    for (const auto& [id, response] : finished) {
        const auto entry = waiting.extract(id);
        if (entry && !entry.mapped().owner.expired()) entry.mapped().handler(response);
    }
    std::erase_if(waiting, [](const auto& entry) { return entry.second.owner.expired(); });
}

void Downloader::download(std::string address, std::filesystem::path file, std::function<void()> onSuccess,
                          std::function<void()> onError) {
    fetch({std::move(address), std::move(file)},
          [onSuccess = std::move(onSuccess), onError = std::move(onError)](const Response& response) {
              if (const auto& handler = response.ok ? onSuccess : onError) handler();
          });
}

void Downloader::fetch(Request request, Transfers::Handler handler) {
    transfers.start(std::move(request), alive, std::move(handler));
}

void Downloader::await(std::function<bool()> isDone, std::function<void()> handler) {
    transfers.await(std::move(isDone), alive, std::move(handler));
}

}  // namespace engine
