/*
 * Starts the game on the engine, ends it, and carries it through the background. launchFinished
 * installs settings, host and screen table, fits the view, starts both ad clients and goes to the
 * splash, in an order where later steps use what earlier ones set. The destructor undoes this only
 * after a launch. The two background methods share a flag that remembers whether music has to be
 * resumed.
 */
#include "app/GameApplication.h"

#include <utility>

#include "ads/NativeAds.h"
#include "ads/VantoAds.h"
#include "ads/VantoInternalAds.h"
#include "app/ScreenTable.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Viewport.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/VantoAudio.h"

namespace kukivo {
namespace {

constexpr Size kDesignSize{1366, 768};
constexpr Size kLayoutFrame{1024, 768};
constexpr SurfaceBits kSurfaceBits{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

// The height stays 768 and the width follows the window: a 4:3 window gives 1024. A 2:1 window
// would give 1536, more than the design has, so the whole 1366 x 768 is shown instead.
// relativeSize is what centres the 1024-wide layout: at full width it is 683 - 512 = 171 across
// and 0 up.
void fitView(Engine& engine) {
    engine.setDesignResolution(kDesignSize, ResolutionPolicy::FixedHeight);
    if (engine.visibleSize().width > kDesignSize.width)
        engine.setDesignResolution(kDesignSize, ResolutionPolicy::ShowAll);
    GlobalVar::winSize = engine.visibleSize();
    GlobalVar::relativeSize = GlobalVar::winSize.middle() - kLayoutFrame.middle();
}

}  // namespace

GameApplication::GameApplication(Host& host, Settings given) : host(host), ownSettings(std::move(given)) {}

// Without a launch none of the shared state was set, so there is nothing to undo. The ad clients
// go while the engine still exists, and the host is detached last so that it can be reached until
// then.
GameApplication::~GameApplication() {
    if (!hasLaunched) return;
    Engine::get().stage().interrupt();
    VantoInternalAds::shutDown();
    NativeAds::shutDown();
    setHost(nullptr);
}

bool GameApplication::launchFinished() {
    // Set before anything can throw, so that the destructor also cleans up after a launch that
    // failed to open a window.
    hasLaunched = true;
    musicPausedByBackground = false;
    settings() = ownSettings;
    setHost(&host);
    setScreenTable(screenTable());
    // These values are static and outlast a GameApplication, so a second launch in the same
    // process would otherwise begin with those of the first.
    CustomVar::reset();
    VantoAds::reset();
    GlobalVar::language = kIndonesian;

    Engine& engine = Engine::get();
    engine.fonts().setDefault(kFont);
    if (!engine.hasView()) engine.openView("Pindo Kukivo", kDesignSize, kSurfaceBits);
    engine.setFrameInterval(1.0 / 60);
    fitView(engine);

    NativeAds::initWithAdspotID(settings().adSpotKey);
    NativeAds::setOfflineData("Pindo Rawoni", settings().houseAdText, "com.vantoworks.pindorawoni",
                              "native_data/icon.png");
    // Needs the settings and the host from above: it builds its addresses from the one and asks
    // the other for the package name.
    VantoInternalAds::init();
    return goTo(ScreenId::Splash);
}

// Music that was silent leaves the flag alone, so it is not started on return. A second call in a
// row finds the music paused and keeps the flag from the first.
void GameApplication::enteredBackground() {
    Engine::get().pause();
    VantoAudio::pauseAllEffects();
    if (!VantoAudio::isBackgroundMusicPlaying()) return;
    musicPausedByBackground = true;
    VantoAudio::pauseBackgroundMusic();
}

void GameApplication::enteringForeground() {
    Engine::get().resume();
    VantoAudio::resumeAllEffects();
    if (std::exchange(musicPausedByBackground, false)) VantoAudio::resumeBackgroundMusic();
}

}  // namespace kukivo
