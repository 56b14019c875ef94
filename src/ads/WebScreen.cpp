/*
 * Frames a web page with a header, two buttons and a spinner, and leaves it to the derived screen
 * to name the address and judge each navigation. The constructor builds the frame, then open()
 * must be called once to create the web view, which the other methods rely on. From there the
 * view's callbacks switch between page and spinner through showPage. Both ways out, close and
 * restartAs, remove the web view before they change screens.
 */
#include "ads/WebScreen.h"

#include <cmath>

#include "ads/VantoAds.h"
#include "engine/Engine.h"
#include "engine/scene/ColorLayer.h"
#include "services/GlobalVar.h"
#include "services/VantoAnalytics.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr auto kPack = "SceneMore";
constexpr float kPageHeight = 643;

}  // namespace

WebScreen::WebScreen(const char* className, Button::Callback onClose, Button::Callback onReload)
    : spinner(add<Sprite>().at(framed({512, 324})).z(10)), menu(add<ButtonMenu>().z(5)) {
    VantoAnalytics::logScreen(className);
    VantoAds::hideBanner();
    // Has to come before the buttons, whose pictures are in this pack.
    VantoRes::loadTexturePack(kPack);

    add<ColorLayer>(kWhite, GlobalVar::winSize);
    addButton("SceneMore/ButtonClose1.png", {44, 726}, std::move(onClose));
    addButton("SceneMore/ButtonReload1.png", framedRight({980, 726}), std::move(onReload));
}

void WebScreen::addButton(const char* picture, Vec2 place, Button::Callback onClick) {
    Button& button = menu.adopt(VantoRes::createButton(picture, std::move(onClick), Compass::Centre, false));
    button.at(place).run(forever(scaleTo(1, 1), scaleTo(1, 0.8f)));
}

// The view starts hidden under a turning spinner and appears when didFinishLoading calls showPage.
// Its centre at half of 643 makes it reach from the bottom edge up to 643, which leaves the
// buttons at 726 uncovered.
void WebScreen::open(const std::string& address, Picture header) {
    add<Sprite>(std::move(header)).at(framed({512, 698})).z(4);

    WebView& view = add<WebView>(Size{GlobalVar::winSize.width, kPageHeight}, PageFonts{"fonts/Page.otf", kFont});
    webView = view.at(framed({512, kPageHeight / 2})).hide();
    view.shouldStartLoading = [this](const std::string& next) { return shouldStartLoading(next); };
    view.didFinishLoading = [this](const std::string&) { didFinishLoading(); };
    view.didFailLoading = [this](const std::string&) { didFailLoading(); };
    // Loading waits until the screen is up: the message of a load that fails at once would go to the screen before.
    view.run([&view, address] { view.load(address); });

    schedule(0.075f, [this] { loader(); });
}

// Runs every 0.075 s, so twelve steps of 30 degrees make a turn in 0.9 s. The remainder keeps the
// angle below 360: 330 is followed by 0.
void WebScreen::loader() {
    spinner.rotation(std::fmod(spinner.rotation() + 30, 360.f));
}

void WebScreen::showPage(bool shown) {
    webView->show(shown);
    spinner.show(!shown);
}

void WebScreen::didFailLoading() {
    showPage(false);
    Engine::get().showMessage("Connection Failed", "Could not connect to server.\nCheck your internet connection");
}

// Unlike finish(), this leaves the texture pack loaded, since the new screen of the same kind uses
// it too.
void WebScreen::restartAs(ScreenId screen) {
    webView->remove();
    goTo(screen);
}

// The disabled menu doubles as the mark that closing has begun, so a second call neither removes
// the view nor changes screens again. The page is gone before the fade of 0.25 s starts.
void WebScreen::close() {
    if (!menu.isEnabled()) return;
    menu.enable(false);
    VantoAudio::playEffect("sfx/touch");
    webView->remove();
    finish();
}

void WebScreen::finish() {
    VantoRes::unloadTexturePack(kPack);
    goTo(ScreenId::Menu, 0.25f);
}

}  // namespace kukivo
