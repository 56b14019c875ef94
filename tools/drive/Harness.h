#pragma once

#include "app/GameApplication.h"
#include "drive/RecordingHost.h"
#include "drive/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "services/Basics.h"
#include "services/Navigation.h"

namespace kukivo {

struct HarnessOptions {
    std::filesystem::path data;  ///< The writable folder; a new temporary one when empty.
    Size size{1366, 768};
    uint32_t seed = 1;
    std::optional<Date> date;
    std::string country;
    std::string service;                    ///< The base of every address; the game is offline without it.
    std::function<void(Settings&)> adjust;  ///< The last word on the settings.
};

/// A sprite or a label that can be seen, on the screen or off it.
struct Shown {
    std::string picture;  ///< Empty for a label.
    std::string text;
    Rect box;
    const Node* node;  ///< Good until the next frame.
};

/// The real application without a display or a sound card, on a clock that moves only when told to.
class Harness {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Starts the game, on the splash.
    explicit Harness(const HarnessOptions& options = {});

    void wait(double seconds);
    // Each touch event and key is followed by one frame. Points are on the screen.
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void back();
    void background() { application.enteredBackground(); }
    void foreground() { application.enteringForeground(); }
    /// Does what the loading screen and the menu would have done, and replaces the screen at once. One frame passes.
    bool open(ScreenId screen);
    /// Waits in real time, ten seconds at most, until no transfer is under way, and delivers the completions.
    void settle();

    /// The class of the running screen; during a fade, of the one coming in.
    std::string screen();
    /// In drawing order.
    std::vector<Shown> nodes();
    /// What has happened since the last call, such as "sound sfx/order.ogg" or "host hideBanner".
    std::vector<std::string> takeEvents();
    bool shot(const std::filesystem::path& file);

    Engine& engine() { return engine_; }
    KeyValueStore& store() { return engine_.store(); }
    RecordingHost& host() { return host_; }

private:
    Platform platformFor(const HarnessOptions& options);
    void frame() { engine_.advance(kFrame); }

    TemporaryFolder scratch;
    std::vector<std::string> events;
    RecordingHost host_;
    Engine engine_;
    GameApplication application;
};

}  // namespace kukivo
