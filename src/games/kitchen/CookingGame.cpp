/*
 * Carries a cooking game from set-up to the way out. The constructor builds the frame, the derived
 * game adds its stations and calls finishSetUp, and the shift starts once the opening is over. In
 * between, touches pass through a single dragState: hold fills it, moving follows it, and lifting
 * the finger empties it and runs the drop. The result freezes the screen for good, and leaving
 * pays outstanding earnings before anything else.
 */
#include "games/kitchen/CookingGame.h"

#include <utility>

#include "ads/VantoAds.h"
#include "games/kitchen/ResultPanel.h"
#include "screens/Snow.h"

namespace kukivo {
namespace {

constexpr float kBannerHeight = 120;

void askForInterstitial() {
    // Asks while the counter is even: at 0 and 2, but not at 1 or 3.
    if (VantoAds::_crossInterstitialCounter % 2 != 1) VantoAds::showInterstitial(false);
}

}  // namespace

// Members are initialised in declaration order: shop must precede trash and view, which read it,
// and buttons must precede the two buttons added to it.
CookingGame::CookingGame(const ShopSettings& settings)
    : Screen(settings.className),
      shop(settings),
      trash(add<Trash>().z(shop.trashZ)),
      view(put(art("{}/{}", shop.className, shop.view), {512, 384})),
      soundNode(add<CookingSound>()),
      shift(*this, shop, *this),
      earnings(*this),
      buttons(add<ButtonMenu>().z(15)),
      homeButton(buttons.add<Button>(art("ButtonHome1.png"), art("ButtonHome2.png"), [this] { ButtonHomeCallback(); })),
      restartButton(buttons.add<Button>(art("ButtonRestart1.png"), art("ButtonRestart2.png"),
                                        [this] { ButtonRestartCallback(); })) {
    homeButton.at({75, 705});
    // Invisible at scale 0 until the result pops it in.
    restartButton.scale(0);
    if (shop.snow) add<Particles>(snowfall()).at(framed({512, 800}));
    put(art("{}/Background2.png", shop.className), {512, 384}, shop.wallZ);
    addDecorations();
}

void CookingGame::addDecorations() {
    const auto picture = [this](const char* thing, const char* side, const std::string& key) {
        const char* kind = CustomVar::isPurchased(key) ? "Purchased" : "Default";
        // For shop 1 the unbought right lamp is Lampu1KananDefault.png. The bell has no side,
        // which gives Kliningan1Default.png.
        return art("{}/{}{}{}{}.png", shop.className, thing, shop.number, side, kind);
    };
    bell = &put(picture("Kliningan", "", CustomVar::KLININGAN_GAME(shop.number)), {shop.bellX, 703}, shop.decorationZ);
    // Starts at one end of its swing: afterOpening turns it by 40 and back, between -20 and 20.
    bell->anchor({0.5f, 1}).rotation(-20);
    put(picture("Lampu", "Kanan", CustomVar::LAMPU_GAME(shop.number)), shop.lampKanan, shop.decorationZ);
    put(picture("Lampu", "Kiri", CustomVar::LAMPU_GAME(shop.number)), shop.lampKiri, shop.decorationZ);
}

void CookingGame::finishSetUp(AdPanel& adPanel) {
    if (CustomVar::_isIndonesia) {
        VantoAds::hideBanner();
        adPanel.startMoving();
    } else {
        // The banner takes the top of the screen, so the home button and the earnings both move
        // down by 120.
        homeButton.at(homeButton.position() - Vec2{0, kBannerHeight});
        earnings.moveDown(kBannerHeight);
        earnings.keepStarsOff(shift.rightBubble());
        adPanel.giveWayToBanner();
        VantoAds::showBanner();
        VantoAds::setBannerToTop();
    }
    shift.raiseBubbles();
}

void CookingGame::playOpening() {
    popIn(homeButton, 0.5f);
    earnings.popIn();
    if (shop.notesTheme) CustomVar::indexGamePlay = shop.themeNumber;
    VantoAudio::playGameTheme(shop.themeNumber);
    Screen::playOpening();
}

void CookingGame::afterOpening() {
    Screen::afterOpening();
    shift.start();
    bell->run(forever(sineInOut(rotateBy(0.8f, 40)), sineInOut(rotateBy(0.8f, -40))));
}

Sprite& CookingGame::putShadow(std::string_view shadow, const Picture& thing, Vec2 place, float inset) {
    // A missing picture counts as height 0. With a height of 100 and an inset of 10, the shadow's
    // centre lies 40 below `place`.
    const float height = thing ? thing->size.height : 0;
    return put(art(shadow), place + Vec2{0, inset - height / 2}, 2);
}

void CookingGame::holdNew(Picture picture, Vec2 finger, int z, std::function<void(Sprite&, Vec2)> drop,
                          bool opensTrash) {
    auto& held = add<Sprite>(std::move(picture)).at(finger).z(z);
    // The sprite goes whatever the drop decides, so a drop that wants to leave something behind
    // must make a node of its own.
    const auto dropAndRemove = [&held, drop = std::move(drop)](Vec2 end) {
        drop(held, end);
        held.remove();
    };
    hold({held, dropAndRemove, opensTrash});
}

void CookingGame::onTouchMoved(Vec2 finger) {
    // The item may have been removed in mid-drag, which empties its handle; the drag then does
    // nothing more.
    if (!dragState || !dragState->item) return;
    dragState->item->at(finger + dragState->offset);
    if (dragState->opensTrash) trash.box().contains(finger) ? trash.trashOpen() : trash.trashClose();
}

void CookingGame::onTouchEnded(Vec2 finger) {
    // dragState is emptied before the drop runs, so a drop that calls hold keeps its new drag. The
    // local copy keeps the callback alive while it runs.
    if (const auto drag = std::exchange(dragState, {}); drag && drag->item) drag->drop(finger);
    trash.trashClose();
}

void CookingGame::snapBack(Node& item, Vec2 origin, Action onArrival) {
    sBendaBalik();
    // The item is busy until it arrives, which pick-up code can test to leave it alone.
    item.run(sequence(moveTo(0.5f, origin), std::move(onArrival)));
}

void CookingGame::judge(Customer& customer, bool isRightDish) {
    if (!isRightDish) return shift.disappoint(customer);
    shift.please(customer);
    earnings.earnCoin(customer.position());
}

void CookingGame::result() {
    frozen = true;
    // unfreeze copies this flag into `frozen`, so from here on it can no longer release the
    // screen.
    resultShown = true;
    stopActions();
    soundNode.stopActions();
    // Must precede the effects below, or it would cut them off as well.
    if (shop.resultStopsEffects) VantoAudio::stopAllEffects();

    const int happy = shift.happyCustomers();
    VantoAudio::stopBackgroundMusic();
    VantoAudio::playMainTheme();
    VantoAudio::playEffect("sfx/cringresult");
    VantoAudio::playEffect(happy > 0 ? "sfx/applause" : "sfx/lose");

    showResultPanel(*this, happy > 0, shop.starsFor(happy));
    // The panel was added after the buttons and would otherwise cover them.
    buttons.raiseAbovePeers();
    popIn(homeButton.at(framed({400, 223})), 1);
    popIn(restartButton.at(framed({623, 223})), 1);
    earnings.earnStars(shop.starsFor(happy));
}

// Reached by both buttons through leaveFor. The shop's setting decides whether the interstitial is
// asked for before or after the base class closes the screen; music changes only on the way to the
// menu.
void CookingGame::afterClosing() {
    earnings.payWhatIsOwed();
    if (shop.interstitialBeforeSilence) askForInterstitial();
    Screen::afterClosing();
    if (!shop.interstitialBeforeSilence) askForInterstitial();

    if (closingTarget != ScreenId::Menu) return;
    // The result has started the main theme already, and it plays on.
    if (!resultShown) VantoAudio::stopBackgroundMusic();
    VantoAudio::playMainTheme();
}

}  // namespace kukivo
