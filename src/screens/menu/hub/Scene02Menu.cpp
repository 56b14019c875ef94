/*
 * Runs the hub screen: it builds the panorama and the fixed buttons, plays the opening slide, and
 * then turns drags into scrolling and short touches into taps. Taps go to the title, the games,
 * the catalogue button, the shop house and the children. Ways out set closingTarget, directly or
 * through leaveFor(), and afterClosing() adjusts shared state and the fade to that target. The
 * frozen flag holds input back during the opening, the unlocking and the button animations that
 * lead away.
 */
#include "screens/menu/hub/Scene02Menu.h"

#include <cmath>

#include "ads/NativeAds.h"
#include "ads/VantoAds.h"
#include "ads/VantoInternalAds.h"
#include "screens/menu/SideButtons.h"
#include "screens/menu/hub/Unlocking.h"
#include "screens/start/Scene01Loading.h"

namespace kukivo {
namespace {

using hub::Panorama;

constexpr int kHudZ = 15;
constexpr Vec2 kShopButtonPlace{364, 219};
constexpr Vec2 kOpeningSlide{1025, 0};
constexpr float kShortestDrag = 100;
constexpr int kMusicOn = 0;  ///< The mute toggle's first item.

}  // namespace

Scene02Menu::Scene02Menu()
    : Screen("Scene02Menu"),
      world(beginVisit()),
      games(world),
      title(world.add<hub::Title>().z(Panorama::kFrontZ)),
      coins(Tally::coins(*this, 2)),
      moreGames(*this),
      hudMenu(add<ButtonMenu>().z(kHudZ)),
      stars(Tally::stars(*this, kHudZ)),
      backKey(*this, hudMenu, frozen) {
    for (int i = 0; i < hub::Kid::kCount; ++i) kid[i] = &world.add<hub::Kid>(i).z(Panorama::kFrontZ);
    addHudButtons();
    VantoInternalAds::addSideAds(*this, {GlobalVar::winSize.width - 45, GlobalVar::winSize.height - 125}, 100, 0);
}

/// Refreshes the shared values that the layout and the games depend on, and then adds the panorama.
Panorama& Scene02Menu::beginVisit() {
    // Members are built in the order of their declaration, and world comes first, so these values
    // are fresh before the panorama and the games are made. The panorama reads _isIndonesia for
    // the ad plane and the purchases for its decorations.
    CustomVar::_isIndonesia = NativeAds::isIndonesia();
    VantoAds::hideBanner();
    CustomVar::loadTestMode();
    CustomVar::loadStatusPurchase();
    GlobalVar::language = CustomVar::getBahasa();
    return add<Panorama>();
}

void Scene02Menu::addHudButtons() {
    addButton(hudMenu, "Scene02Menu/ButtonWheel", framedRight({970, 60}), [this] { ButtonPrizeCallback(); });
    addButton(hudMenu, "Scene02Menu/ButtonSettings", {240, 715}, [this] { ButtonForParentsCallback(); });
    shopButton = &addButton(hudMenu, "Scene02Menu/ButtonShop", kShopButtonPlace, [this] { ButtonShopCallback(); });
    GlobalVar::addChildNodeToButton(std::make_unique<Sprite>(artFile("native_data/LabelAd3.png")), *shopButton, false,
                                    0, 30);

    // The pictures stand in reverse order, so the first item, music on, shows ButtonMute2 and the
    // second ButtonMute1.
    const auto notes = artFrames("Scene02Menu/ButtonMute{}.png", {2, 1});
    muteToggle = &hudMenu.add<Toggle>(notes, [this] { ButtonAudioMutCallback(); }).at(framedRight({870, 60}));
    muteToggle->select(VantoAudio::isMusicEnabled() ? kMusicOn : 1);

    const auto flasks = artFrames("ButtonTestMode{}.png", {1, 2});
    testModeToggle = &hudMenu.add<Toggle>(flasks, [this] { ButtonTestModeCallback(); }).at({112, 604});
    testModeToggle->select(CustomVar::testMode ? 1 : 0).hide().enable(false);

    const Picture flag = art(localised("Scene02Menu/ButtonLang"));
    languageButton = &hudMenu.add<Button>(flag, flag, [this] { ButtonLangCallback(); }).at({395, 715});
}

void Scene02Menu::playOpening() {
    CustomVar::fromMenu = true;
    VantoAds::showInterstitial(false);
    frozen = true;
    CustomVar::selectedApp = -1;
    coins.popIn();
    stars.popIn();
    // The button is no child of the panorama, so both make the same slide to stay together. It
    // must end where the layout put them, since scrollOffset stays 0 meanwhile.
    for (Node* scrolling : std::array<Node*, 2>{&world, shopButton}) {
        scrolling->at(scrolling->position() - kOpeningSlide).run(after(0.2f, moveBy(1.5f, kOpeningSlide)));
    }
    schedule(1, [this] { moreGames.gantiIcon(); });
    schedule(1, [this] { world.animGelembung(); });
    // The slide's wait of 0.2 s and its 1.5 s of movement.
    run(after(1.7f, [this] { afterOpening(); }));
}

void Scene02Menu::afterOpening() {
    unfreeze();
    title.dropIn();
    games.startAmbientLoops();
    world.startAmbientLoops();
    run(after(0.5f, [this] {
        // The flag is set after cekGembok has returned, so the callback has to come later than
        // that; from inside the call, its unfreeze() would be undone here.
        if (hub::cekGembok(*this, games, [this] { unfreeze(); })) frozen = true;
    }));
}

void Scene02Menu::afterClosing() {
    Screen::afterClosing();
    // A range test, so it depends on the order of ScreenId: whatever stands between IceCream and
    // Catalogue clears the flag that playOpening() set.
    if (closingTarget >= ScreenId::IceCream && closingTarget <= ScreenId::Catalogue) CustomVar::fromMenu = false;
    if (closingTarget == ScreenId::Menu) closingFade = 0;
    if (closingTarget == ScreenId::Loading) {
        closingFade = 0.25f;
        VantoAudio::stopBackgroundMusic();
    }
}

void Scene02Menu::onTouchMoved(Vec2 finger) {
    // On a screen 1280 wide this is 1280 - 5117 = -3837, and the offset runs from there to 0. The
    // clamp needs a screen no wider than the panorama.
    const float rightEnd = GlobalVar::winSize.width - Panorama::kWidth;
    scrollOffset = std::clamp(scrollOffset + finger.x - lastTouchPoint.x, rightEnd, 0.f);
    world.at({scrollOffset, 0});
    shopButton->at(kShopButtonPlace + world.position());
    // Updated even when the clamp has stopped the scrolling, so a finger that turns back at an end
    // moves the panorama at once.
    lastTouchPoint = finger;
}

void Scene02Menu::onTouchEnded(Vec2 finger) {
    // Only the horizontal distance between start and end counts: 99 is still a tap, 100 is a drag.
    if (std::abs(finger.x - touchStartPoint.x) >= kShortestDrag) return;
    // The panorama's things are tested in its own space, but the catalogue button is fixed to the
    // menu and needs the finger's place on the screen.
    const Vec2 point = world.fromScreen(finger);
    // The first to answer true ends the row; a title that does not start its animation lets the
    // tap through. The children are asked in any case, and the first to dance ends their turn.
    tapTitle(point) || tapGame(point) || tapMoreGames(finger) || tapShopHouse(point);
    for (auto* child : kid) {
        if (child->takesTap(point)) break;
    }
}

bool Scene02Menu::tapTitle(Vec2 point) {
    return title.box().contains(point) && title.playAnimTitle();
}

bool Scene02Menu::tapGame(Vec2 point) {
    const auto index = games.indexAt(point);
    if (!index) return false;
    // The games' ScreenIds start at 1, so index 0 leads to ScreenId(1). A locked game takes the
    // tap as well, and nothing after it in the row gets it.
    games.isOpen(*index) ? leaveFor(ScreenId(*index + 1)) : games.hopPadlock(*index);
    return true;
}

bool Scene02Menu::tapMoreGames(Vec2 finger) {
    if (!moreGames.isHit(finger)) return false;
    frozen = true;
    VantoAudio::playEffect("sfx/touch");
    closingTarget = ScreenId::Catalogue;
    moreGames.click([this] { playClosing(); });
    return true;
}

bool Scene02Menu::tapShopHouse(Vec2 point) {
    if (!world.shopHouse().box().contains(point)) return false;
    ButtonShopCallback();
    return true;
}

void Scene02Menu::ButtonAudioMutCallback() {
    VantoAudio::playEffect("sfx/touch");
    // The toggle has already switched when this runs, so the selected item is the new state.
    const bool isOn = muteToggle->selected() == kMusicOn;
    VantoAudio::setMusicEnabled(isOn);
    // Music that a cut-scene has only paused is stopped too, or the cut-scene's end would bring it back.
    isOn ? VantoAudio::playMainTheme() : VantoAudio::stopBackgroundMusic();
}

void Scene02Menu::ButtonLangCallback() {
    if (frozen) return;
    frozen = true;
    languageButton->enable(false);
    VantoAudio::playEffect("sfx/touch");
    closingTarget = ScreenId::Loading;
    Scene01Loading::prefetch();
    // A language other than these two is kept, but the way to the loading screen goes on all the
    // same.
    if (const int language = CustomVar::getBahasa(); language == kIndonesian || language == kEnglish) {
        CustomVar::setBahasa(language == kIndonesian ? kEnglish : kIndonesian);
    }
    languageButton->run(
        sequence(scaleTo(0.15f, 0.9f), delay(0.15f), backOut(scaleTo(0.15f, 1)), [this] { playClosing(); }));
}

void Scene02Menu::ButtonTestModeCallback() {
    CustomVar::setTestMode(testModeToggle->selected() == 1);
}

}  // namespace kukivo
