#pragma once

#include <memory>

#include "engine/Platform.h"

namespace engine {

class Display;
class DrawList;
class FontCache;
class Image;
class KeyValueStore;
class PictureCache;
class SoundPlayer;
class Stage;
class Transfers;
enum class ResolutionPolicy;
struct SurfaceBits;

/// Holds the engine's services together and runs the frames. There is one at a time, made by the host.
class Engine {
public:
    /// A stall or a suspend never advances the game by more than this.
    static constexpr double kLongestFrame = 0.1;

    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    ~Engine();
    static Engine& get();

    const Platform& platform() const;
    Stage& stage();
    PictureCache& pictures();
    FontCache& fonts();
    SoundPlayer& sound();
    KeyValueStore& store();
    Transfers& transfers();

    /// A headless engine has a view from the start.
    bool hasView() const;
    /// Opens the window and the sound device. Throws NoDisplay.
    void openView(const std::string& title, Size size, const SurfaceBits& bits);
    /// A headless engine gets one when it is first asked for.
    Display& display();
    /// Fixes the visible size. If the window is resized later, the picture is letterboxed.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size visibleSize() const { return visible; }
    double frameInterval() const { return interval; }
    void setFrameInterval(double seconds) { interval = seconds; }

    /// Delivers finished transfers and lets time pass. Does nothing while paused or after `quit`.
    void advance(double seconds);
    const DrawList& buildDrawList();
    void drawFrame();
    Image snapshot();

    /// Gives the system back the heap that is no longer used, such as the room in which packs were decoded.
    static void releaseSpareMemory();

    void pause();
    void resume();
    bool isPaused() const { return paused; }
    /// Asks the host's loop to end.
    void quit();
    bool hasQuit() const { return quitting; }

    /// Opens the address outside the program; an empty one opens nothing.
    void openAddress(const std::string& address);
    /// The box goes away with the running scene.
    void showMessage(const std::string& title, const std::string& message);
    void showToast(const std::string& message, float seconds);

private:
    struct Services;

    Size pixelSize() const;

    std::unique_ptr<Services> services;
    Size visible;
    double interval = 1.0 / 60;
    bool paused = false;
    bool quitting = false;
};

}  // namespace engine
