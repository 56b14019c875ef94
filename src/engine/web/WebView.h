#pragma once

#include "engine/scene/Node.h"
#include "engine/web/PageBuilder.h"

namespace engine {

/// Shows web pages, scaled to fit its width and anchored at its centre. A finger scrolls the page and taps its links.
/// No script runs. Any of the handlers may remove the view or replace the scene.
class WebView : public Chained<WebView> {
public:
    /// Asked before every address is loaded, also one that a redirect leads to. When a redirect is refused, the
    /// load ends on the page that was there before, or fails if there is none.
    std::function<bool(const std::string& address)> shouldStartLoading = [](const std::string&) { return true; };
    std::function<void(const std::string& address)> didFinishLoading = [](const std::string&) {};
    std::function<void(const std::string& address)> didFailLoading = [](const std::string&) {};

    /// The fonts' paths are in the asset folder.
    WebView(Size extent, const PageFonts& fonts, PageLimits limits = {});

    /// Gives up a load that is under way. An address that is not http or https fails, and nobody is asked about it.
    void load(const std::string& address);
    bool canGoBack() const { return !history.empty(); }
    void goBack();

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled(Vec2) override { touch.reset(); }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override;

private:
    struct Navigation {
        std::string address;
        bool goesBack = false;
        int redirects = 0;
    };

    struct Touch {
        Vec2 start;
        float scrolledAtStart = 0;
        bool isTap = true;
    };

    void navigate(const Navigation& navigation);
    void fetch(const Navigation& navigation);
    void onAnswer(const Navigation& navigation, const Response& response);
    void arrive(Navigation navigation, std::optional<Page> result);
    void stopLoading();

    PageFonts fonts;
    PageLimits limits;
    std::optional<Downloader> downloader;
    std::optional<PageBuilder> builder;
    std::optional<Page> page;
    std::string current;               ///< Where the last load ended, whether or not it failed.
    std::vector<std::string> history;  ///< The pages before it.
    std::optional<Touch> touch;
    float scrolled = 0;
};

}  // namespace engine
