#pragma once

namespace engine {

/// What the engine runs. Every hook is called on the main thread.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteringForeground() = 0;
};

}  // namespace engine
