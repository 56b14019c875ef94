#pragma once

#include "ads/WebScreen.h"

namespace kukivo {

/// The maker's catalogue of apps. Only its home page shows inside the game; whatever is opened from it goes to the
/// browser.
class SceneMore : public WebScreen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<SceneMore>(); }
    SceneMore();

    void onKeyPressed(Key key) override;
    /// Closes the catalogue.
    void buttonSkipCallback();
    /// Loads the home page again.
    void buttonHomeCallback();

private:
    bool shouldStartLoading(const std::string& address) override;
    void didFinishLoading() override;

    std::string homeUrl;
    bool pageLoaded = false;
};

}  // namespace kukivo
