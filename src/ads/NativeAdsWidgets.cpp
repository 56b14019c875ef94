/*
 * Builds the two ready-made ad widgets, a ribbon and a panel, and sends them away again. Both are
 * made in the same way: leave if the layer has one, note the settings, wait until
 * isReadyElseRetry() agrees, register the impression, then fill a button from the getters of
 * NativeAds and animate it. The State holds a handle to the latest of each, through which
 * removeAds() reaches them. Both share one click callback.
 */
#include "ads/NativeAdsState.h"
#include "ads/Untrusted.h"
#include "services/GlobalVar.h"
#include "services/Motions.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr auto kRibbonMenu = "nativeadsribbon";
constexpr auto kPanelMenu = "nativeadsicon";
constexpr float kRibbonSlide = 120;
constexpr Size kPanelWindow{104, 104};

/// Lighter, unless the colour is bright and has no dark channel.
Color pressedShade(Color colour) {
    const auto [darkest, brightest] = std::minmax({colour.r, colour.g, colour.b});
    // (200, 220, 60) becomes (160, 180, 20), and (0, 0, 240) becomes (40, 40, 255). A channel is
    // only lowered when the darkest is at least 40, so none falls below 0.
    const int change = darkest >= 40 && brightest > 215 ? -40 : 40;
    const auto shift = [change](int channel) { return uint8_t(std::min(channel + change, 255)); };
    return {shift(colour.r), shift(colour.g), shift(colour.b)};
}

void animateTextAds(Label& title, Sprite& icon, float iconScale) {
    popIn(icon, 0.5f, 0.25f, iconScale);
    title.run(fadeIn(0.5f));
    title.run(forever(scaleTo(0.65f, 1.04f), scaleTo(0.65f, 1)));
}

void animateIconAds(Button& panel) {
    panel.run(forever(scaleTo(1.6f, 1, 0.85f), backOut(scaleTo(0.5f, 1))));
}

}  // namespace

bool NativeAds::isReadyElseRetry(Node& layer, std::function<void()> retry) {
    // Soon after the start this holds although no ad has arrived, with 0 of 61 ticks for example;
    // the widget then shows the house ad.
    if (state()._timer < state()._refreshTime || state()._adsReady) return true;
    // Has no effect while a fetch is under way, so repeated retries do not start more of them.
    downloadAds();
    layer.run(after(1, std::move(retry)));
    return false;
}

void NativeAds::createTextAds(Node& layer, Vec2 position, const std::string& font, float fontSize, Color textColor,
                              Color ribbonColor, int zOrder) {
    // Several retries may be pending for one layer; the first to succeed adds the menu, and the
    // others end here.
    if (layer.childNamed(kRibbonMenu)) return;
    State& now = state();
    now._textAdsSettings = {layer, position, font, fontSize, textColor, ribbonColor, zOrder};
    now._textAdsAllowedScene = true;
    // The retry runs after this call has returned, so it holds copies of the arguments; only the
    // layer is held by reference.
    const auto retryCreateTextAds = [=, &layer] {
        createTextAds(layer, position, font, fontSize, textColor, ribbonColor, zOrder);
    };
    if (!isReadyElseRetry(layer, retryCreateTextAds)) return;
    registerImpressionOnce();

    const Picture picture = artFile("native_data/Ribbon0.png");
    auto& menu = layer.add<ButtonMenu>().name(kRibbonMenu).z(zOrder);
    Button& ribbon = menu.adopt(createButton(ribbonColor, picture, picture)).name("ribbon");
    now.ribbonCameFromBelow = position.y < 100;
    const Vec2 slide{0, now.ribbonCameFromBelow ? kRibbonSlide : -kRibbonSlide};
    // Starts 120 outside its place: for y = 60 at -60, from where it rises, and for y = 700 at
    // 820, from where it comes down.
    ribbon.at(position - slide).scale(GlobalVar::winSize.width / 1366 * 0.85f);
    // The handle holds one ribbon only. An older one on another layer is stopped here, since
    // removeAds() can no longer reach it.
    if (now.ribbonPointer) now.ribbonPointer->stopActions();
    now.ribbonPointer = ribbon;

    const Vec2 centre = ribbon.size().middle();
    ribbon.add<Label>(getAdvertiserName(), TextStyle{font, fontSize + 5, {300, 300}, textColor, Align::Left})
        .at(centre + Vec2{-200, 22});
    Sprite& icon = ribbon.adopt(getAdvertiserIcon()).at(centre + Vec2{-413, 0}).scale(0);
    // Must be asked after getAdvertiserIcon(), which may itself fall back on the house ad, whose
    // icon needs the other scale.
    const float iconScale = isOfflineMode() ? 0.6f : 0.25f;
    Label& title = ribbon.add<Label>(getTitle(), TextStyle{font, fontSize, {800, 300}, textColor, Align::Left});
    title.at(centre + Vec2{55, -16}).opacity(0);
    // The icon waits at scale 0 and the title at opacity 0 until the ribbon has arrived.
    ribbon.run(sequence(backOut(moveBy(0.75f, slide)),
                        [&title, &icon, iconScale] { animateTextAds(title, icon, iconScale); }));
}

void NativeAds::createIconAds(Node& layer, Vec2 position, int zOrder) {
    if (layer.childNamed(kPanelMenu)) return;
    State& now = state();
    now._iconAdsSettings = {layer, position, zOrder};
    now._iconAdsAllowedScene = true;
    const auto retryCreateIconAds = [=, &layer] { createIconAds(layer, position, zOrder); };
    if (!isReadyElseRetry(layer, retryCreateIconAds)) return;
    registerImpressionOnce();

    const Picture picture = artFile("native_data/Panel.png");
    auto& menu = layer.add<ButtonMenu>().name(kPanelMenu).z(zOrder);
    Button& panel = menu.adopt(createButton(kWhite, picture, picture)).name("panel").at(position).scale(0);
    if (now.panelPointer) now.panelPointer->stopActions();
    now.panelPointer = panel;

    Sprite& icon = panel.adopt(getAdvertiserIcon()).at(panel.size().middle() + Vec2{0, 13}).z(-1);
    icon.scale(scaleToFit(icon.size(), kPanelWindow));
    panel.run(sequence(together(backOut(scaleTo(0.25f, 1)), jumpBy(0.25f, {0, 0}, 40)), delay(0.5f),
                       [&panel] { animateIconAds(panel); }));
}

std::unique_ptr<Button> NativeAds::createButton(Color colour, const Picture& normal, const Picture& pressed) {
    auto button = std::make_unique<Button>(normal, pressed, TextAdsClickCallback);
    button->normalFace().color(colour);
    button->pressedFace().color(pressedShade(colour));
    return button;
}

void NativeAds::TextAdsClickCallback() {
    // Goes by what was last handed out, so a refresh begun since then does not change where the
    // click leads.
    if (state()._isShowingOnlineAds) return openOutside(state()._activeURL);
    GlobalVar::jniOpenOtherApps(state().offline.package);
}

void NativeAds::removeAds() {
    State& now = state();
    now._textAdsAllowedScene = now._iconAdsAllowedScene = false;
    now._textAdsSettings.layer = now._iconAdsSettings.layer = {};
    const auto dismiss = [](Handle<Button>& widget, Action exit) {
        if (!widget) return;
        widget->stopActions();
        widget->run(backIn(std::move(exit)));
        // Lets go of the widget, so that a second removeAds() does not restart its exit.
        widget = {};
    };
    dismiss(now.ribbonPointer, moveBy(0.65f, {0, now.ribbonCameFromBelow ? -1120 : kRibbonSlide}));
    dismiss(now.panelPointer, scaleTo(0.65f, 0));
    // With the timer off, timer() returns before it can clear this flag, so it is cleared here.
    if (!now._timerEnabled) now._adsReady = false;
}

}  // namespace kukivo
