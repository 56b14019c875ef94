#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "services/Host.h"
#include "services/Settings.h"

namespace kukivo {

/// The game, as a host starts it. The host must outlive it, and so must the engine that it is launched on.
class GameApplication : public engine::Application {
public:
    GameApplication(Host& host, Settings settings);
    ~GameApplication() override;

    /// Opens the window, unless there is a view already, and starts the splash. Throws engine::NoDisplay.
    bool launchFinished() override;
    void enteredBackground() override;
    void enteringForeground() override;

private:
    Host& host;
    Settings ownSettings;
    bool hasLaunched = false;
    bool musicPausedByBackground = false;
};

}  // namespace kukivo
