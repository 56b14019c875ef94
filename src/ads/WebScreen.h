#pragma once

#include "engine/web/WebView.h"
#include "services/Basics.h"
#include "services/Navigation.h"

namespace kukivo {

/// One of the maker's web pages under a header, with a close button, a reload button and a spinner while it loads.
class WebScreen : public Node {
protected:
    /// The two callbacks are those of the close and the reload button.
    WebScreen(const char* className, Button::Callback onClose, Button::Callback onReload);

    template <class Layer>
    static std::unique_ptr<Scene> sceneOf() {
        auto scene = std::make_unique<Scene>();
        scene->add<Layer>();
        return scene;
    }

    /// Ends the set-up. The pictures of the pack "SceneMore" can be had by then.
    void open(const std::string& address, Picture header);
    void showPage(bool shown);
    void close();
    /// Replaces the screen with a new one of its kind, without a fade.
    void restartAs(ScreenId screen);

    virtual bool shouldStartLoading(const std::string& address) = 0;
    virtual void didFinishLoading() { showPage(true); }

    Handle<WebView> webView;  ///< Removed when the screen leaves.
    Sprite& spinner;

private:
    void addButton(const char* picture, Vec2 place, Button::Callback onClick);
    void didFailLoading();
    void loader();
    void finish();

    ButtonMenu& menu;
};

}  // namespace kukivo
