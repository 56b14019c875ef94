#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/net/Transfers.h"

namespace kukivo {

/// Runs ten downloads at most; further ones wait, and start in the order in which they were asked for.
class DownloadPool {
public:
    struct Download {
        std::string address;
        std::filesystem::path file;
        std::function<void(bool succeeded)> onEnded;
    };

    void add(Download download);

private:
    std::optional<size_t> getIdleDownloader() const;
    void startWaiting();

    std::array<std::unique_ptr<engine::Downloader>, 10> _downloader;  ///< Null while the slot is idle.
    std::deque<Download> waiting;
};

}  // namespace kukivo
