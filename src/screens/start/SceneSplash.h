#pragma once

#include "screens/Screen.h"

namespace kukivo {

/// The studio's animation and jingle, during which the start is reported. It takes no input.
class SceneSplash : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<SceneSplash>(); }

    SceneSplash();

    /// Ends the splash early, behind a short progress bar.
    void loadAsset();

private:
    /// Returns the time at which one more streak would start.
    float addStreaks();
    void addEmblem();
    void finish();
};

}  // namespace kukivo
