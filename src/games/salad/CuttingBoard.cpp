/*
 * Takes one fruit through Empty, Whole, BeingCut and Cut, and lets that state decide which lifts
 * and drops have an effect. One sprite shows the fruit throughout. The lift methods only hand out
 * a node, so the caller must follow up with dropKnife or putCutFruitBack.
 */
#include "games/salad/CuttingBoard.h"

#include <utility>

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Rect kBoard{362, 114, 300, 60};
constexpr Vec2 kFruitPlace{472, 154};
constexpr Vec2 kKnifePlace{575, 170};
constexpr auto kRestingKnife = "Scene11Game5/Pisau.png";
constexpr auto kCuttingKnife = "Scene11Game5/PisauPotong.png";

void sPisau() {
    VantoAudio::playEffect("sfx/pisau");
}

}  // namespace

CuttingBoard::CuttingBoard(Node& layer)
    : boardFruit(layer.add<Sprite>().at(framed(kFruitPlace)).z(2).hide()),
      knife(layer.add<Sprite>(art(kRestingKnife)).at(framed(kKnifePlace)).z(2)) {}

void CuttingBoard::dropWholeFruit(Fruit whole, Rect held) {
    if (state != State::Empty || !held.intersects(framedArea(kBoard))) return;
    sNempel();
    fruit = whole;
    state = State::Whole;
    boardFruit.picture(gfxBuahUtuh(fruit)).show();
}

Node* CuttingBoard::liftKnife(Vec2 finger) {
    if (knife.isBusy() || !knife.box().contains(finger)) return nullptr;
    return &knife.picture(art(kCuttingKnife)).z(3);
}

Node* CuttingBoard::liftCutFruit(Vec2 finger) {
    if (state != State::Cut || !boardFruit.box().contains(finger)) return nullptr;
    return &boardFruit.z(3);
}

void CuttingBoard::dropKnife() {
    knife.picture(art(kRestingKnife)).z(2);
    // The zone adds the fruit's own height above it, so a knife let go a little over the fruit
    // still cuts.
    const Rect cuttingZone = boardFruit.box().extendedUp(boardFruit.size().height);
    if (state == State::Whole && knife.box().intersects(cuttingZone)) return startAnimasiPisau();
    knife.at(framed(kKnifePlace));
}

void CuttingBoard::startAnimasiPisau() {
    const Vec2 middle = boardFruit.position();
    // For a fruit 80 wide the chops land at 20, 0 and -20 from its middle. Each ends 50 below the
    // middle, and each raise of 100 brings the knife to 50 above it.
    const float quarter = boardFruit.size().width / 4;
    const auto chop = [middle](float x) {
        return sequence(&sPisau, moveTo(0.25f, middle + Vec2{x, -50}), delay(0.1f));
    };
    const Action raise = moveBy(0.2f, {0, 100});

    state = State::BeingCut;
    knife.picture(art(kCuttingKnife)).at(middle + Vec2{quarter, 100});
    knife.run(sequence(chop(quarter), raise, chop(0), raise, chop(-quarter), [this] { finishAnimasiPisau(); }));
}

void CuttingBoard::finishAnimasiPisau() {
    knife.picture(art(kRestingKnife)).at(framed(kKnifePlace));
    boardFruit.picture(gfxBuahPotongan(fruit));
    state = State::Cut;
}

// dropWholeFruit sets no position, so the sprite has to be home again before takeFruit hides it,
// or the next fruit would appear where this one was let go.
void CuttingBoard::putCutFruitBack() {
    boardFruit.at(framed(kFruitPlace)).z(2);
    raiseKnife();
}

Fruit CuttingBoard::takeFruit() {
    state = State::Empty;
    boardFruit.hide();
    return std::exchange(fruit, Fruit::None);
}

}  // namespace kukivo
