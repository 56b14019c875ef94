#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "services/Host.h"
#include "services/Settings.h"

namespace kukivo {

/// The game, as a host starts it. The engine and the host must outlive it.
class GameApplication : public engine::Application {
public:
    GameApplication(engine::Engine& engine, Host& host, Settings settings);
    ~GameApplication() override;

    /// Opens the window, unless there is a view already, and starts the splash. Throws engine::NoDisplay.
    bool launchFinished() override;
    void enteredBackground() override;
    void enteringForeground() override;

private:
    void fitView();

    engine::Engine& engine;
    bool musicPausedByBackground = false;
};

}  // namespace kukivo
