/*
 * Plays the studio's animation to a timetable: the constructor reports the launch, loads the
 * pictures and the jingle, and starts the sprites' actions together, each with its own delay. A
 * timer set from the streaks then calls finish, which drops the splash's assets and goes to the
 * loading screen, whose pack was prefetched meanwhile. loadAsset reaches the same finish by way of
 * a short bar.
 */
#include "screens/start/SceneSplash.h"

#include "ads/VantoAds.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/net/Transfers.h"
#include "engine/scene/ProgressBar.h"
#include "screens/start/Scene01Loading.h"
#include "services/Settings.h"

namespace kukivo {
namespace {

constexpr auto kPack = "SceneSplash";
constexpr auto kJingle = "sfx/vantoworks";

void report(std::string_view path) {
    Engine::get().transfers().send(fmt::format("{}{}?key={}&platform=android&package={}", settings().contentServiceUrl,
                                               path, settings().apiKey, GlobalVar::jniGetPackageName()));
}

void reportLaunch() {
    // Offline, the first start is not taken, so a later launch with a connection can still report
    // the install.
    if (!GlobalVar::jniHasInternet()) return;
    if (CustomVar::takeFirstStart()) report("/api/app_install");
    report("/api/app_open");
}

void playVantoWorks() {
    VantoAudio::playEffect(kJingle);
}

Action bob(float height) {
    // The two moves cancel out, so the picture is back at its place after 0.6 seconds, just as it
    // becomes fully visible.
    return together(sequence(moveBy(0.3f, {0, height}), moveBy(0.3f, {0, -height})), fadeIn(0.6f));
}

}  // namespace

SceneSplash::SceneSplash() : Screen("SceneSplash") {
    VantoAds::hideBanner();
    reportLaunch();
    VantoRes::loadTexturePack(kPack);
    VantoAudio::preloadEffect(kJingle);

    put(art("SceneSplash/Splash.jpg"), {512, 384});
    const float streaksOver = addStreaks();
    addEmblem();
    Scene01Loading::prefetch();
    run(after(streaksOver + 1.5f, [this] { finish(); }));
}

float SceneSplash::addStreaks() {
    float start = 1.5f;
    for (int streak = 0; streak < 7; ++streak) {
        const float y = GlobalVar::relativeSize.y + 100 + randomFraction() * 550;
        add<Sprite>(art("SceneSplash/Line.png")).at({-160, y}).run(after(start, moveTo(0.5f, {1500, y})));
        // With fractions from 0 to 1, streaks start 0.2 to 0.4 seconds apart, and the time
        // returned after seven lies between 2.9 and 4.3. The last streak, which takes 0.5 seconds,
        // is over at most 0.3 after that.
        start += 0.2f + 0.2f * randomFraction();
    }
    return start;
}

void SceneSplash::addEmblem() {
    put(art("SceneSplash/Stroke.png"), {512, 386}).opacity(0).run(sequence(delay(0.5f), &playVantoWorks, fadeIn(0.4f)));
    put(art("SceneSplash/TextVantoWorks.png"), {517, 318}).scale(0.9f).opacity(0).run(after(0.9f, fadeIn(0.6f)));
    put(art("SceneSplash/TextLink.png"), {512, 310})
        .hide()
        .run(sequence(delay(0.9f), appear(), moveBy(0.6f, {0, -50})));
    put(art("SceneSplash/LogoW.png"), {512, 394}).opacity(0).run(bob(-50));
    put(art("SceneSplash/LogoV.png"), {512, 428}).opacity(0).run(bob(50));
}

void SceneSplash::loadAsset() {
    const Sprite& panel = put(art("SceneSplash/LoadingBarPanel.png"), {512, 180});
    auto& bar = add<ProgressBar>(art("SceneSplash/LoadingBar.png")).at(panel.position());
    bar.run(sequence(progressTo(0.1f, 100), [this] { finish(); }));
}

void SceneSplash::finish() {
    VantoAudio::unloadEffect(kJingle);
    VantoRes::unloadTexturePack(kPack);
    goTo(ScreenId::Loading);
}

}  // namespace kukivo
