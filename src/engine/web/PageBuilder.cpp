/*
 * Alternates between laying a page out in a child process and fetching what that round found
 * missing. `layOut` starts the child; `onLaidOut` then either calls `fetch`, whose last response
 * leads back to `layOut`, or hands the result to `onDone`. The child paints straight into the
 * shared `pixels`, so only sizes and addresses travel as text.
 */
#include "engine/web/PageBuilder.h"

#include <utility>

#include "engine/Log.h"
#include "engine/net/Address.h"
#include "engine/web/Typesetting.h"

namespace engine {

PageBuilder::PageBuilder(Transfers& transfers, PageSource source, PageLimits limits, Handler onDone)
    : source(std::move(source)),
      limits(limits),
      onDone(std::move(onDone)),
      pixels(limits.pixels),
      downloader(transfers) {
    layOut();
}

size_t PageBuilder::roomForResources() const {
    // After the last round this is 0, which makes `typeset` name nothing and paint without what is
    // missing.
    return rounds < limits.fetchRounds ? limits.resources - source.resources.size() : 0;
}

void PageBuilder::layOut() {
    child.emplace([this] { return typeset(source, roomForResources(), pixels.items()).toText(); }, limits.layout);
    downloader.await([this] { return child->hasEnded(); }, [this] { onLaidOut(); });
}

void PageBuilder::onLaidOut() {
    const PageLayout layout = PageLayout::fromText(child->answer().value_or(""));
    // Checking the child's answer against the room keeps the subtraction there from wrapping below
    // zero.
    if (!layout.wanted.empty() && layout.wanted.size() <= roomForResources()) return fetch(layout.wanted);

    std::optional<Page> page;
    if (layout.width > 0 && layout.height > 0 &&
        size_t(layout.width) * size_t(layout.height) <= pixels.items().size()) {
        page.emplace(layout, pixels);
    } else {
        log("web", "{} could not be laid out", forLog(source.address));
    }
    // The handler may destroy this builder, so it is moved out first and no member is touched
    // afterwards.
    std::exchange(onDone, nullptr)(std::move(page));
}

void PageBuilder::fetch(const std::vector<std::string>& addresses) {
    ++rounds;
    awaited = addresses.size();
    for (const auto& address : addresses) {
        downloader.fetch({.address = address, .sizeLimit = limits.fileSize}, [this, address](const Response& response) {
            source.resources[address] = response.body;
            if (--awaited == 0) layOut();
        });
    }
}

}  // namespace engine
