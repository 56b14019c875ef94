/*
 * Takes an address through a load and shows the page that comes of it. `navigate` asks the
 * handler, `fetch` downloads, and `onAnswer` follows a redirect back through `navigate` or starts
 * a builder. Success and failure both end in `arrive`, which alone changes the history and the
 * page, so the old page stays in use until then. Touches scroll that page or, if they hardly move,
 * start a new load from a link.
 */
#include "engine/web/WebView.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/net/Address.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 8;
/// A finger that strays further than this scrolls, and taps nothing.
constexpr float kTapSlack = 12;

}  // namespace

WebView::WebView(Size extent, const PageFonts& assets, PageLimits limits) : limits(limits) {
    const auto& folder = Engine::get().platform().assetFolder;
    fonts = {folder / assets.regular, folder / assets.bold};
    size(extent).anchor({0.5f, 0.5f});
}

void WebView::load(const std::string& address) {
    if (hostOf(address).empty()) return fetch({address});
    navigate({address});
}

void WebView::goBack() {
    if (canGoBack()) navigate({.address = history.back(), .goesBack = true});
}

void WebView::navigate(const Navigation& navigation) {
    // The handler may remove this view, so the handle is checked before any member is used again.
    const Handle<WebView> self(*this);
    const bool allowed = shouldStartLoading(navigation.address);
    if (!self) return;
    if (allowed) return fetch(navigation);
    // A refused first address changes nothing, not even a load under way. A refused redirect has
    // used up its load, so its end must be reported.
    if (navigation.redirects == 0) return;
    if (page) return didFinishLoading(current);
    didFailLoading(navigation.address);
}

void WebView::stopLoading() {
    builder.reset();
    downloader.reset();
}

void WebView::fetch(const Navigation& navigation) {
    stopLoading();
    downloader.emplace(Engine::get().transfers());
    downloader->fetch({.address = navigation.address, .followRedirects = false, .sizeLimit = limits.fileSize},
                      [self = Handle(*this), navigation](const Response& response) {
                          if (self) self->onAnswer(navigation, response);
                      });
}

void WebView::onAnswer(const Navigation& navigation, const Response& response) {
    // Eight redirects are followed; a ninth falls through to the next check and counts as a
    // failure.
    if (!response.redirect.empty() && navigation.redirects < kMostRedirects) {
        return navigate({response.redirect, navigation.goesBack, navigation.redirects + 1});
    }
    if (!response.ok || !response.redirect.empty()) return arrive(navigation, std::nullopt);
    builder.emplace(Engine::get().transfers(), PageSource{size(), fonts, navigation.address, response.body}, limits,
                    [self = Handle(*this), navigation](std::optional<Page> result) {
                        if (self) self->arrive(navigation, std::move(result));
                    });
}

// Both arguments are taken by value, because `stopLoading` destroys the builder or downloader
// whose callback holds the originals.
void WebView::arrive(Navigation navigation, std::optional<Page> result) {
    stopLoading();
    if (navigation.goesBack) {
        // The entry is removed only on arrival, so going back and then starting another load loses
        // nothing.
        history.pop_back();
    } else if (page && current != navigation.address) {
        history.push_back(current);
    }
    current = navigation.address;
    page = std::move(result);
    scrolled = 0;
    // The touch functions use `page` without checking it whenever there is a touch, so none may
    // outlast its page.
    touch.reset();
    (page ? didFinishLoading : didFailLoading)(navigation.address);
}

bool WebView::onTouchBegan(Vec2 point) {
    if (!page || !covers(point)) return false;
    touch = Touch{fromScreen(point), scrolled};
    return true;
}

void WebView::onTouchMoved(Vec2 point) {
    if (!touch) return;
    const Vec2 moved = fromScreen(point) - touch->start;
    // Once lost, a tap does not come back, even if the finger returns to where it began.
    if (std::hypot(moved.x, moved.y) > kTapSlack) touch->isTap = false;
    if (touch->isTap) return;
    // Moving the finger up shows what lies further down. A page of 1500 in a view of 600 scrolls
    // from 0 to 900, and one shorter than the view stays at 0.
    scrolled = std::clamp(touch->scrolledAtStart + moved.y, 0.f, std::max(page->height() - size().height, 0.f));
}

void WebView::onTouchEnded(Vec2 point) {
    onTouchMoved(point);
    const auto ended = std::exchange(touch, std::nullopt);
    if (!ended || !ended->isTap) return;
    // Touches count upwards from the view's bottom, links downwards from the page's top. In a view
    // of 600 scrolled by 200, a touch at 500 lies 300 down the page.
    const std::string link = page->linkAt({ended->start.x, size().height - ended->start.y + scrolled});
    if (!link.empty()) navigate({link});
}

void WebView::draw(DrawList& list, const Transform& toScreen, Color tint) {
    if (page) page->draw(list, toScreen, size(), scrolled, tint);
}

}  // namespace engine
