#pragma once

#include "ads/WebScreen.h"

namespace kukivo {

/// The maker's web store (toko). Pages of the maker's domain show inside the game, all others in the browser.
class SceneTokoVanto : public WebScreen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<SceneTokoVanto>(); }
    SceneTokoVanto();

    void onKeyPressed(Key key) override;
    /// Closes the store.
    void buttonCloseCallback();
    /// Builds the screen afresh, which loads the store's page again.
    void buttonRefreshCallback();

private:
    bool shouldStartLoading(const std::string& address) override;
};

}  // namespace kukivo
