/*
 * Starts queued downloads as slots fall free. Both add() and the end of a download lead to
 * startWaiting(), which moves requests from the front of the queue into idle slots until either
 * runs out.
 */
#include "ads/DownloadPool.h"

#include "engine/Engine.h"

namespace kukivo {

using namespace engine;

void DownloadPool::add(Download download) {
    waiting.push_back(std::move(download));
    startWaiting();
}

std::optional<size_t> DownloadPool::getIdleDownloader() const {
    const auto idle = std::find(_downloader.begin(), _downloader.end(), nullptr);
    return idle == _downloader.end() ? std::nullopt : std::optional(idle - _downloader.begin());
}

void DownloadPool::startWaiting() {
    for (auto slot = getIdleDownloader(); slot && !waiting.empty(); slot = getIdleDownloader()) {
        const Download download = std::move(waiting.front());
        waiting.pop_front();
        // The reference is to the array's element, not to the local slot number, so the callback
        // can still use it after the loop has moved on.
        auto& downloader = _downloader[*slot] = std::make_unique<Downloader>(Engine::get().transfers());
        downloader->fetch({download.address, download.file},
                          [this, &downloader, onEnded = download.onEnded](const Response& response) {
                              downloader.reset();
                              onEnded(response.ok);
                              startWaiting();
                          });
    }
}

}  // namespace kukivo
