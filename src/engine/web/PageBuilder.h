#pragma once

#include "engine/net/Transfers.h"
#include "engine/web/ChildProcess.h"
#include "engine/web/Page.h"
#include "engine/web/PageSource.h"

namespace engine {

/// What one page may cost.
struct PageLimits {
    size_t fileSize = 2 << 20;  ///< Of the page itself, and of each style sheet and picture.
    size_t resources = 48;      ///< Further style sheets and pictures are left out.
    int fetchRounds = 3;        ///< A page names sheets, which name more sheets, which name pictures.
    size_t pixels = 24 << 20;   ///< A longer page is cut off, after some twelve screens.
    ChildProcess::Limits layout;
};

/// Turns the text of a page into a Page. It has the page laid out in a child process, fetches the style sheets and
/// pictures that were missed, and starts over until none are. The game itself never parses what a page is made of.
class PageBuilder {
public:
    /// Gets nothing when the page could not be laid out within the limits. It may destroy the builder.
    using Handler = std::function<void(std::optional<Page>)>;

    PageBuilder(Transfers& transfers, PageSource source, PageLimits limits, Handler onDone);

private:
    void layOut();
    void onLaidOut();
    void fetch(const std::vector<std::string>& addresses);
    size_t roomForResources() const;

    PageSource source;
    PageLimits limits;
    Handler onDone;
    SharedMemory<Color> pixels;
    std::optional<ChildProcess> child;
    Downloader downloader;
    size_t awaited = 0;
    int rounds = 0;
};

}  // namespace engine
