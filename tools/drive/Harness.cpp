/*
 * Drives the game one fixed step at a time and records what it does as lines of text. The
 * callbacks of the platform and of the host append to one list, so events of both kinds keep the
 * order in which they happened. Touches and keys go to the stage and are then followed by a frame,
 * so the game has reacted when the call returns. nodes(), screen() and shot() read the state that
 * this leaves, while takeEvents() hands over the list and starts a new one.
 */
#include "drive/Harness.h"

#include <cmath>
#include <thread>
#include <utility>

#include "ads/NativeAds.h"
#include "engine/net/Address.h"
#include "engine/net/Transfers.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

// One number for down, move and up, so that the stage takes them for one touch.
constexpr FingerId kFinger = 0;

/// Of the build's own settings none is kept that could lead to a real service.
Settings settingsFor(const HarnessOptions& options) {
    const Settings built = Settings::ofThisBuild();
    // Only the version and the advertisement's text are carried over from the build; the other
    // settings keep their defaults unless a service is given.
    Settings settings{.version = built.version, .houseAdText = built.houseAdText};
    if (const std::string& base = options.service; !base.empty()) {
        settings.contentServiceUrl = settings.nativeAdUrl = settings.geolocationUrl = base;
        settings.appStoreUrl = settings.crossPromotionBaseUrl = settings.storeBaseUrl = base;
        settings.catalogueUrl = base + "/brand/pindo";
        settings.storeDomain = hostOf(base);
        settings.webSiteUrl = base + "/";
        settings.stickerShopUrl = base + "/S/sticker/1";
        settings.facebookUrl = base + "/facebook";
        settings.twitterUrl = base + "/twitter";
    }
    // Comes last so that a test can override what was derived from the service.
    if (options.adjust) options.adjust(settings);
    return settings;
}

// Lists children with a negative z, then the node, then the other children. With z of -1, 0 and 2,
// the node comes after the first child. This relies on the children being sorted by z, since the
// second loop goes on where the first stopped.
void list(const Node& node, std::vector<Shown>& shown) {
    if (!node.isVisible()) return;
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) list(**child, shown);

    const Rect box = node.toScreen().apply(Rect{0, 0, node.size().width, node.size().height});
    // An invisible node hides its whole branch, but one without opacity or area is merely left out
    // itself: its children are still visited.
    if (node.opacity() > 0 && !box.isEmpty()) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // A picture without a name could not be told from a label, where the name is empty, so it
        // is skipped.
        if (sprite && !sprite->picture()->name.empty()) shown.push_back({sprite->picture()->name, "", box, &node});
        if (const auto* label = dynamic_cast<const Label*>(&node)) shown.push_back({"", label->text(), box, &node});
    }
    for (; child != node.children().end(); ++child) list(**child, shown);
}

}  // namespace

// The callbacks write to events and platformFor() reads scratch, so both must be declared before
// the host and the engine. The callbacks also hold this object's address, so it has to stay where
// it is.
Harness::Harness(const HarnessOptions& options)
    : host_(options.country, !options.service.empty(),
            [this](const std::string& call) { events.push_back("host " + call); }),
      engine_(platformFor(options)),
      application(host_, settingsFor(options)) {
    application.launchFinished();
    engine_.advance(0);
}

// A given date is copied into the callback, so the options need not outlive the constructor.
// Without one the real date is asked for at each call, and results may differ from day to day.
Platform Harness::platformFor(const HarnessOptions& options) {
    return {
        .writableFolder = options.data.empty() ? scratch.path() : options.data,
        .seed = options.seed,
        .today = [date = options.date] { return date ? *date : localDate(); },
        .openAddress = [this](const std::string& address) { events.push_back("open " + address); },
        .headless = options.size,
        .witness =
            [this](std::string_view kind, std::string_view what) {
                events.push_back(what.empty() ? std::string(kind) : fmt::format("{} {}", kind, what));
            },
    };
}

void Harness::wait(double seconds) {
    // Rounds to the nearest whole frame: 0.4 seconds are 24 frames, 0.01 are one, and 0.005 are
    // none.
    for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) frame();
}

void Harness::down(Vec2 point) {
    engine_.stage().touchDown(kFinger, point);
    frame();
}

void Harness::move(Vec2 point) {
    engine_.stage().touchMove(kFinger, point);
    frame();
}

void Harness::up(Vec2 point) {
    engine_.stage().touchUp(kFinger, point);
    frame();
}

void Harness::tap(Vec2 point) {
    down(point);
    up(point);
}

// Passes through points on the way, as a finger would: from x = 100 to 200 it moves to 125, 150,
// 175 and 200. With the touch and the release that takes six frames.
void Harness::drag(Vec2 from, Vec2 to) {
    down(from);
    for (const float share : {0.25f, 0.5f, 0.75f}) move(from + (to - from) * share);
    move(to);
    up(to);
}

void Harness::back() {
    engine_.stage().keyDown(Key::Back);
    frame();
}

bool Harness::open(ScreenId screen) {
    engine_.stage().interrupt();
    for (int pack = 0; pack < VantoRes::kSharedPacks; ++pack) VantoRes::loadTexturePack(VantoRes::sharedPack(pack));
    // Purchases, language and country are set before goTo(), because the new screen is built from
    // what it finds there.
    CustomVar::loadStatusPurchase();
    GlobalVar::language = CustomVar::getBahasa();
    CustomVar::_isIndonesia = NativeAds::isIndonesia();
    const bool opened = goTo(screen);
    frame();
    return opened;
}

void Harness::settle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Looks again after each delivery, so a transfer started by a completion is waited for as
    // well. When the time is up it returns without an error.
    while (!engine_.transfers().isIdle() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine_.transfers().deliver();
    }
    // A step of no length lets the engine run once without moving the game's clock.
    engine_.advance(0);
}

std::string Harness::screen() {
    const Scene* scene = engine_.stage().scene();
    return scene ? scene->name() : "";
}

std::vector<Shown> Harness::nodes() {
    std::vector<Shown> shown;
    if (const Scene* scene = engine_.stage().scene()) list(*scene, shown);
    // The overlay comes last because it lies above the scene, and it is listed even when there is
    // no scene.
    list(engine_.stage().overlay(), shown);
    return shown;
}

std::vector<std::string> Harness::takeEvents() {
    return std::exchange(events, {});
}

bool Harness::shot(const std::filesystem::path& file) {
    return engine_.snapshot().savePng(file);
}

}  // namespace kukivo
