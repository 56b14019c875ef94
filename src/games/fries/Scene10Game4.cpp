/*
 * Runs the fries counter: a touch picks something up, and letting go tries the next step. Empty
 * boxes go from the piles to the table, raw potatoes to the fryer, and cooked portions into boxes
 * that are not full. A full box is seasoned with a shaker and then served or thrown away. The
 * table owns the boxes and the fryer its spots; between pick-up and drop this scene holds only
 * pointers to them.
 */
#include "games/fries/Scene10Game4.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 4,
    .className = "Scene10Game4",
    .view = "Background1Semi.png",
    .themeNumber = 2,
    .lampKanan = {961, 571},
    .lampKiri = {64, 572},
};

constexpr Rect kPotatoCrate{780, 84, 200, 90};
constexpr int kHeldZ = 5;
constexpr float kShakeTime = 1.3f;

class WallPoster : public Chained<WallPoster, AdPanel> {
public:
    WallPoster() : Chained("native_data/SceneGame4FrenchFries/PosterIklanFrenchfries.png") {
        addTitle(20, {125, 150}, {0, 10});
        addBadge({-35, -60});
    }
};

/// The shaker goes up and down over the box, and then home.
void animBottle(Utensil& shaker, Vec2 box) {
    VantoAudio::playEffect("sfx/garam");
    shaker.at(box + Vec2{0, 100});
    // The steps take 0.5 + 4 × 0.2 = 1.3 s, which is kShakeTime. Change them together, because the
    // box under the shaker is held for the same time.
    shaker.work(sequence(moveBy(0.5f, {0, 50}), moveBy(0.2f, {0, -60}), moveBy(0.2f, {0, 10}), rotateTo(0.2f, 0),
                         moveTo(0.2f, shaker.home), changeZ(shaker.restZ)),
                kShakeTime);
}

}  // namespace

Scene10Game4::Scene10Game4() : Shop(kShop) {
    put(art("Scene10Game4/Meja1.png"), {512, 140}, 2);
    put(art("Scene10Game4/Meja2.png"), {702, 87}, 2);
    fryer.emplace(*this);
    // Small comes before big, as in BoxSize, because takeEmptyBox turns pile i into size i + 1.
    piles = {&put(art("Scene10Game4/KardusKecilTumpukan.png"), {278, 169}, 2),
             &put(art("Scene10Game4/KardusBesarTumpukan.png"), {710, 156}, 2)};

    Sprite& saltShadow = put(art("Scene10Game4/BayanganBotolGaram.png"), {171, 201}, 2);
    Sprite& pepperShadow = put(art("Scene10Game4/BayanganBotolGaram.png"), {83, 201}, 2);
    // Salt comes before pepper: pickUpShaker turns shaker i into Seasoning i + 1.
    shakers = {&add<Utensil>(art("Scene10Game4/BotolGaram.png"), framed({171, 247}), saltShadow),
               &add<Utensil>(art("Scene10Game4/BotolLada.png"), framed({85, 247}), pepperShadow)};
    poster = &add<WallPoster>().at(framed({70, 375})).z(2);
    finishSetUp(*poster);
}

Fries Scene10Game4::randomOrder() {
    // Both ranges start at 1, so an order has a seasoning. As only a filled box can be seasoned,
    // the order need not mention portions.
    return {Fries::BoxSize(GlobalVar::getRandom(1, 2)), Fries::Seasoning(GlobalVar::getRandom(1, 2))};
}

void Scene10Game4::drawOrder(Node& bubble, const Fries& order) {
    bubble.add<Sprite>(seasonedBoxPicture(order)).at({80, 83});
}

void Scene10Game4::touched(Vec2 finger) {
    // The poster hangs over the tops of the shakers, and a touch on it is the poster's.
    if (poster->isVisible() && poster->box().contains(finger)) return;
    // The first handler that returns true ends the chain, so one touch picks up at most one thing.
    takeEmptyBox(finger) || takePotatoes(finger) || takePortion(finger) || pickUpShaker(finger) || pickUpBox(finger);
}

bool Scene10Game4::takeEmptyBox(Vec2 finger) {
    for (int i = 0; i < 2; ++i) {
        if (!piles[i]->box().contains(finger)) continue;
        const auto size = Fries::BoxSize(i + 1);
        holdNew(emptyBoxPicture(size), finger, kHeldZ,
                [this, size](Sprite&, Vec2 end) { table.dropEmptyBox(size, end); });
        return true;
    }
    return false;
}

bool Scene10Game4::takePotatoes(Vec2 finger) {
    if (!framedArea(kPotatoCrate).contains(finger)) return false;
    holdNew(art("Scene10Game4/KentangMentah.png"), finger, kHeldZ, [this](Sprite& potatoes, Vec2) {
        // The potatoes' own box is tested, not the finger. The frying sound plays only if a free
        // spot took them.
        if (fryer->cook(potatoes.box())) soundNode.start("sfx/pemanggang", 3.75f);
    });
    return true;
}

bool Scene10Game4::takePortion(Vec2 finger) {
    Fryer::Spot* spot = fryer->lift(finger);
    if (!spot) return false;
    holdNew(art("Scene10Game4/KentangMatang.png"), finger, kHeldZ,
            [this, spot](Sprite&, Vec2 end) { dropPortion(*spot, end); });
    return true;
}

bool Scene10Game4::pickUpShaker(Vec2 finger) {
    for (int i = 0; i < 2; ++i) {
        Utensil& shaker = *shakers[i];
        // A shaker still on its way home cannot be caught.
        if (!shaker.box().contains(finger) || !shaker.hasSettled()) continue;
        shaker.liftAndTip(kHeldZ);
        hold({shaker.at(finger), [this, &shaker, i](Vec2) { dropShaker(shaker, Fries::Seasoning(i + 1)); }});
        return true;
    }
    return false;
}

bool Scene10Game4::pickUpBox(Vec2 finger) {
    Kardus* picked = table.find([finger](const Kardus& box) { return !box.isBusy() && box.box().contains(finger); });
    if (!picked) return false;
    hold({.item = picked->z(4),
          .drop = [this, picked, dragOrigin = picked->position()](Vec2 end) { dropBox(*picked, end, dragOrigin); },
          .opensTrash = true,
          .offset = {0, -picked->size().height / 2}});
    return true;
}

void Scene10Game4::dropPortion(Fryer::Spot& spot, Vec2 finger) {
    Kardus* target = table.find(
        [finger](const Kardus& box) { return box.state() == Kardus::State::NotFull && box.box().contains(finger); });
    // No box with room was hit, so the portion goes back into the spot it came from.
    if (!target) return fryer->putBack(spot);
    sNempel();
    target->addPortion();
    Fryer::release(spot);
}

void Scene10Game4::dropShaker(Utensil& shaker, Fries::Seasoning seasoning) {
    Kardus* target = table.find([&shaker](const Kardus& box) {
        // The box is extended 70 upward, so a shaker held just above it counts as well.
        return box.state() == Kardus::State::Filled && box.box().extendedUp(70).intersects(shaker.box());
    });
    if (!target) {
        sBendaBalik();
        return shaker.jumpHome();
    }
    animBottle(shaker, target->position());
    // The box counts as seasoned at once, while the shaker is still moving, so a second shaker
    // finds nothing to do.
    target->season(seasoning);
    // A busy box cannot be taken from under the shaker.
    target->run(delay(kShakeTime));
}

void Scene10Game4::dropBox(Kardus& box, Vec2 finger, Vec2 dragOrigin) {
    if (trash.box().contains(finger)) sBendaBalik();
    // Removing the box also frees its place on the table. It must not be used after this, hence
    // the return.
    if (trash.takes(finger) || serve(box.dish(), finger)) return box.remove();
    snapBack(box, dragOrigin);
}

}  // namespace kukivo
