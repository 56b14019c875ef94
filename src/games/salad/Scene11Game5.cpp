/*
 * Turns each touch into a held item with a drop callback, and lets the drop change the
 * CuttingBoard or the SaladPlate, which hold the progress. A fruit goes from its bowl to the
 * board, and once cut to the plate; leaves are refused until a fruit is there, and dressing until
 * both leaves are. The plate goes home after every drop, and is cleared first if it was served or
 * binned.
 */
#include "games/salad/Scene11Game5.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 5,
    .className = "Scene11Game5",
    .view = "Background1Semi.png",
    .themeNumber = 2,
    .lampKanan = {961, 555},
    .lampKiri = {63, 555},
    .bellX = 513,
    .notesTheme = true,
};

constexpr Vec2 kFruitBowlPlaces[] = {{827, 175}, {947, 145}, {810, 274}, {939, 238}};
constexpr Vec2 kBottlePlaces[] = {{47, 330}, {127, 329}};
constexpr Vec2 kPlatePlace{512, 243};
constexpr auto kPlateShadow = "Scene11Game5/BayanganPiring.png";
constexpr int kHeldZ = 3;

}  // namespace

Scene11Game5::Scene11Game5() : Shop(kShop) {
    put(art("Scene11Game5/Meja1.png"), {512, 165}, 2);
    put(art("Scene11Game5/Meja2.png"), {701, 87}, 2);
    plate = &add<SaladPlate>(gfxPiring(), framed(kPlatePlace), putShadow(kPlateShadow, gfxPiring(), kPlatePlace, 15));
    board.emplace(*this);
    // Bottle index 0 is Dressing 1, since 0 means None; pickUpBottle repeats the same shift.
    for (int i = 0; i < kBottleCount; ++i) {
        const Picture bottle = gfxBotol(Dressing(i + 1));
        Sprite& shadow = putShadow(kPlateShadow, bottle, kBottlePlaces[i], 5).scale(0.4f);
        bottles[i] = &add<Bottle>(bottle, framed(kBottlePlaces[i]), shadow);
    }
    lettuceBowl = &putBowl(art("Scene11Game5/MangkokSelada.png"), {257, 284});
    for (int i = 0; i < kBowlCount; ++i) fruitBowls[i] = &putBowl(gfxMangkokBuah(Fruit(i + 1)), kFruitBowlPlaces[i]);
    finishSetUp(add<Plaque>().at(framed({300, 715})).z(2));
}

Sprite& Scene11Game5::putBowl(const Picture& picture, Vec2 place) {
    putShadow("Scene11Game5/Bayanganmangkok.png", picture, place, 7);
    return put(picture, place, 2);
}

// The leaves are always 2, so only fruit and dressing vary, for at most 4 x 2 = 8 different
// orders.
Salad Scene11Game5::randomOrder() {
    return {Fruit(GlobalVar::getRandom(1, kBowlCount)), Salad::kLeaves,
            Dressing(GlobalVar::getRandom(1, kBottleCount))};
}

// The order settles overlaps: the knife, for one, is tried before the cut fruit it may lie over.
void Scene11Game5::touched(Vec2 finger) {
    takeFruit(finger) || takeLeaf(finger) || pickUpBottle(finger) || pickUpKnife(finger) || pickUpPlate(finger) ||
        pickUpCutFruit(finger);
}

bool Scene11Game5::takeFruit(Vec2 finger) {
    for (int i = 0; i < kBowlCount; ++i) {
        if (!fruitBowls[i]->box().contains(finger)) continue;
        const auto fruit = Fruit(i + 1);
        // The board is given the picture's box and not the finger, so a fruit whose edge touches
        // the board is laid down.
        holdNew(gfxBuahUtuh(fruit), finger, kHeldZ,
                [this, fruit](Sprite& held, Vec2) { board->dropWholeFruit(fruit, held.box()); });
        return true;
    }
    return false;
}

bool Scene11Game5::takeLeaf(Vec2 finger) {
    if (!lettuceBowl->box().contains(finger)) return false;
    holdNew(gfxSelada(), finger, kHeldZ, [this](Sprite&, Vec2 end) { dropLeaf(end); });
    return true;
}

bool Scene11Game5::pickUpBottle(Vec2 finger) {
    return holdUtensil(bottles, finger, &Utensil::liftAndTip,
                       [this](int i) { dropBottle(*bottles[i], Dressing(i + 1)); });
}

bool Scene11Game5::pickUpKnife(Vec2 finger) {
    // Null when the knife is missed and also while it is busy, so the touch then goes on to the
    // plate and the cut fruit.
    Node* knife = board->liftKnife(finger);
    if (!knife) return false;
    hold({*knife, [this](Vec2) { board->dropKnife(); }});
    return true;
}

bool Scene11Game5::pickUpPlate(Vec2 finger) {
    if (!plate->canBeLifted() || !plate->box().contains(finger)) return false;
    plate->lift(kHeldZ);
    hold({.item = *plate, .drop = [this](Vec2 end) { dropPlate(end); }, .opensTrash = true});
    return true;
}

bool Scene11Game5::pickUpCutFruit(Vec2 finger) {
    Node* fruit = board->liftCutFruit(finger);
    if (!fruit) return false;
    hold({.item = *fruit, .drop = [this](Vec2 end) { dropCutFruit(end); }, .opensTrash = true});
    return true;
}

void Scene11Game5::dropCutFruit(Vec2 finger) {
    sNempel();
    // Put back before the finger is checked: a fruit dropped elsewhere simply stays on the board,
    // still Cut, and one that is taken leaves its sprite in place for the next.
    board->putCutFruitBack();
    if (trash.takes(finger)) {
        board->takeFruit();
    } else if (plate->box().contains(finger)) {
        plate->setFruit(board->takeFruit());
    }
}

void Scene11Game5::dropLeaf(Vec2 finger) {
    if (!plate->box().contains(finger) || plate->dish().fruit == Fruit::None) return;
    sNempel();
    plate->addLeaf();
}

void Scene11Game5::dropBottle(Bottle& bottle, Dressing dressing) {
    // The dressing is recorded only after the squeeze, so wantsDressing stays true until then and
    // a second bottle is accepted too. The extra 100 lets a bottle be held above the plate.
    if (plate->dish().wantsDressing() && bottle.box().intersects(plate->box().extendedUp(100))) {
        return plate->dressWith(bottle, dressing);
    }
    sBendaBalik();
    bottle.jumpHome();
}

void Scene11Game5::dropPlate(Vec2 finger) {
    // The bin comes first, so a discarded salad is not also offered. If neither takes it, the
    // salad stays on the plate.
    if (trash.takes(finger) || offerPlate(finger)) plate->clear();
    plate->jumpHome();
    board->raiseKnife();
}

// An incomplete salad never reaches serve: over a customer it only makes the return sound, and the
// player keeps it.
bool Scene11Game5::offerPlate(Vec2 finger) {
    if (plate->dish().isComplete()) return serve(plate->dish(), finger);
    if (customerAt(finger)) sBendaBalik();
    return false;
}

}  // namespace kukivo
