#pragma once

#include "engine/scene/ProgressBar.h"
#include "screens/Screen.h"

namespace kukivo {

/// Shows the title while the shared packs load, at the start and after a change of language. It stays frozen.
class Scene01Loading : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene01Loading>(); }

    /// For a screen that knows that this one comes next.
    static void prefetch();

    Scene01Loading();

private:
    void playOpening() override;
    void afterClosing() override;
    void loadAsset();

    ProgressBar* bar;
};

}  // namespace kukivo
