/*
 * Runs the sandwich shop's counter by drag and drop. touched offers the finger to the take and
 * pick-up methods in turn; the one that accepts it starts a drag and leaves a function for the
 * drop. That function looks for a plate whose next layer fits, or for the toaster, the grill, the
 * trash or someone to serve. Toast and grilled fillings keep their toaster or slot reserved while
 * they are held, so their drops must end in freeing it or returning them.
 */
#include "games/sandwich/Scene09Game3.h"

namespace kukivo {
namespace {

using Filling = Sandwich::Filling;
using Level = Sandwich::Level;
using Sauce = Sandwich::Sauce;

constexpr ShopSettings kShop{
    .number = 3,
    .className = "Scene09Game3",
    .view = "Background1Semi.png",
    .themeNumber = 2,
    .lampKanan = {962, 571},
    .lampKiri = {63, 571},
    .shift = {10, 12},
    .patience = {50, 31},
    .happyForStar = {2, 3, 5, 7, 10},
    .wallZ = 0,
    .heartZ = 15,
    .interstitialBeforeSilence = true,
};

constexpr Vec2 posGrillSlot[] = {{325, 143}, {457, 143}, {584, 143}, {697, 143}};
constexpr Rect kGrillZone{262, 108, 500, 80};
constexpr Vec2 posPlate[] = {{444, 236}, {574, 236}};
constexpr Vec2 posBottle[] = {{53, 314}, {143, 311}};
constexpr float kPourHeight = 100;
constexpr int kHeldZ = 6;

}  // namespace

Scene09Game3::Scene09Game3() : Shop(kShop) {
    put(art("Scene09Game3/Meja1.png"), {512, 159}, 2);
    put(art("Scene09Game3/Meja2.png"), {701, 88}, 2);
    addGrill();
    addBottles();
    toaster.emplace(*this);
    addPiles();
    for (int i = 0; i < 2; ++i) plate[i] = &add<SandwichPlate>(framed(posPlate[i])).z(2);
    finishSetUp(view.add<PasserBy>());
}

void Scene09Game3::addGrill() {
    Sprite& heatEffect = put(art("Scene09Game3/EfekWajanPanggangan.png"), {510, 141}, 2);
    heatEffect.run(forever(together(fadeTo(0.8f, 120), scaleTo(0.8f, 1)),
                           together(fadeTo(0.8f, 225), scaleTo(0.8f, 1.02f, 1.06f))));
    // All four slots are made here and none is added later, so the reference to a slot that a drag
    // keeps stays valid.
    for (const Vec2 place : posGrillSlot) grill.emplace_back(*this, framed(place));
    schedule(1, [this] { animGelembung(); });
    soundNode.start("sfx/goreng", 3.75f);
}

void Scene09Game3::addBottles() {
    Sprite& leftShadow = put(art("Scene09Game3/BayanganBotol.png"), {54, 224}, 2);
    Sprite& rightShadow = put(art("Scene09Game3/BayanganBotol.png"), {140, 222}, 2);
    // The place in the array stands for the sauce: pickUpBottle turns index 0 into Sauce(1),
    // Mayonnaise, and index 1 into Sauce(2), Tomato, so the bottles must keep this order.
    bottle = {&add<Bottle>(art("Scene09Game3/BotolMayones.png"), framed(posBottle[0]), leftShadow),
              &add<Bottle>(art("Scene09Game3/BotolSaos.png"), framed(posBottle[1]), rightShadow)};
}

void Scene09Game3::addPiles() {
    breadPile = &put(art("Scene09Game3/RotiMentahTumpukan.png"), {953, 273}, 2);
    lettucePile = &put(art("Scene09Game3/SaladaTumpukan.png"), {258, 284}, 2);
    put(art(kLettucePicture), {256, 302}, 2);
    beefPile = &put(art("Scene09Game3/BeefTumpukan.png"), {968, 169}, 2);
    eggPile = &put(art("Scene09Game3/TelurTumpukan.png"), {862, 148}, 2);
    tomatoPile = &put(art("Scene09Game3/TomatTumpukan.png"), {249, 209}, 2);
    put(art(kTomatoPicture), {251, 213}, 2);
}

Sandwich Scene09Game3::randomOrder() {
    // An order has its top slice on. As == compares the level too, an unfinished sandwich never
    // equals one, and Burnt, which is 10, is never asked for.
    return {Level::TopSlice, Filling(GlobalVar::getRandom(1, 2)), Sauce(GlobalVar::getRandom(1, 2))};
}

void Scene09Game3::touched(Vec2 finger) {
    // The chain stops at the first method that takes the finger, so one touch starts one drag at
    // most, and where boxes overlap the earlier method wins.
    takeBread(finger) || takeToast(finger) || takeVegetable(*tomatoPile, kTomatoPicture, Level::Tomato, finger) ||
        takeVegetable(*lettucePile, kLettucePicture, Level::Lettuce, finger) ||
        takeRawFilling(*eggPile, Filling::Egg, finger) || takeRawFilling(*beefPile, Filling::Beef, finger) ||
        pickUpBottle(finger) || takeGrilledItem(finger) || pickUpPlate(finger);
}

bool Scene09Game3::takeBread(Vec2 finger) {
    if (!breadPile->box().contains(finger)) return false;
    holdNew(art("Scene09Game3/RotiMentah.png"), finger, kHeldZ,
            [this](Sprite& bread, Vec2) { toaster->offerBread(bread.box()); });
    return true;
}

bool Scene09Game3::takeToast(Vec2 finger) {
    if (!toaster->takeToast(finger)) return false;
    // By now the toaster has hidden its toast, so dropToast has to call free or returnToast, or
    // the toaster would stay busy for good.
    holdNew(art(Toaster::kToastPicture), finger, kHeldZ, [this](Sprite& toast, Vec2) { dropToast(toast.box()); });
    return true;
}

bool Scene09Game3::takeVegetable(const Sprite& pile, const char* picture, Level layer, Vec2 finger) {
    if (!pile.box().contains(finger)) return false;
    holdNew(art(picture), finger, kHeldZ, [this, layer](Sprite& held, Vec2) {
        for (SandwichPlate* target : plate) {
            // With only the bottom slice on, the level is 1, so lettuce, 2, fits and tomato, 3,
            // does not. If the picture touches both plates, the first that needs it gets it, and
            // the return keeps it off the other.
            if (target->needs(layer) && target->box().intersects(held.box())) return target->addLayer(held.picture());
        }
    });
    return true;
}

bool Scene09Game3::takeRawFilling(const Sprite& pile, Filling filling, Vec2 finger) {
    if (!pile.box().contains(finger)) return false;
    holdNew(art(picturesOf(filling).gfxRasaTumpukan), finger, kHeldZ,
            [this, filling](Sprite& held, Vec2) { dropRawFilling(filling, held.box()); });
    return true;
}

bool Scene09Game3::pickUpBottle(Vec2 finger) {
    for (int i = 0; i < 2; ++i) {
        Bottle& held = *bottle[i];
        if (!held.box().contains(finger) || !held.hasSettled()) continue;
        held.at(finger).liftAndTip(kHeldZ);
        hold({held, [this, &held, sauce = Sauce(i + 1)](Vec2) { dropBottle(held, sauce); }});
        return true;
    }
    return false;
}

bool Scene09Game3::takeGrilledItem(Vec2 finger) {
    for (GrillSlot& slot : grill) {
        if (!slot.takeItem(finger)) continue;
        const auto drop = [this, &slot](Sprite&, Vec2 end) { dropGrilledItem(slot, end); };
        holdNew(slot.picture(), finger, kHeldZ, drop, /*opensTrash=*/true);
        return true;
    }
    return false;
}

bool Scene09Game3::pickUpPlate(Vec2 finger) {
    for (SandwichPlate* held : plate) {
        // A plate stays put while a bottle pours, because the squeeze was given the position the
        // plate had at its start.
        if (!held->canBePickedUp() || !held->box().contains(finger)) continue;
        // It may be caught on its way home.
        held->z(4).stopActions();
        hold({.item = *held, .drop = [this, held](Vec2 end) { dropPlate(*held, end); }, .opensTrash = true});
        return true;
    }
    return false;
}

void Scene09Game3::dropToast(Rect toast) {
    for (SandwichPlate* target : plate) {
        // A slice fits twice: on an empty plate, level 0, as the bottom, and on the sauce, level
        // 5, as the top.
        const bool needsSlice = target->needs(Level::BottomSlice) || target->needs(Level::TopSlice);
        if (!needsSlice || !target->box().intersects(toast)) continue;
        target->addLayer(art(kSlicePicture));
        return toaster->free();
    }
    sBendaBalik();
    toaster->returnToast();
}

void Scene09Game3::dropRawFilling(Filling filling, Rect held) {
    if (!held.intersects(framedArea(kGrillZone))) return;
    // The filling goes to the first free slot in the order of posGrillSlot, not to the one nearest
    // the finger. With all four busy it is lost, like one dropped off the grill.
    const auto slot = std::ranges::find_if_not(grill, &GrillSlot::isBusy);
    if (slot != grill.end()) slot->cook(filling);
}

void Scene09Game3::dropGrilledItem(GrillSlot& slot, Vec2 finger) {
    if (trash.takes(finger)) return slot.free();
    for (SandwichPlate* target : plate) {
        if (!target->needs(Level::Filling) || !target->box().contains(finger)) continue;
        // The slot's picture, not the held one: it may have burnt in the hand.
        target->addFilling(slot.content(), slot.picture());
        return slot.free();
    }
    sBendaBalik();
    slot.returnItem();
}

void Scene09Game3::dropBottle(Bottle& held, Sauce sauce) {
    for (SandwichPlate* target : plate) {
        // The bottle is held above the plate, so the plate's box is stretched 100 upwards to meet
        // it.
        if (!target->needs(Level::Sauce) || !target->box().extendedUp(kPourHeight).intersects(held.box())) continue;
        // startSauce runs at once, as an argument, so the plate is locked and the sauce animation
        // started when the squeeze begins. Only the function it returns waits for the end.
        return held.squeeze(target->position(), {.height = kPourHeight}, target->startSauce(sauce));
    }
    sBendaBalik();
    held.slideHome();
}

void Scene09Game3::dropPlate(SandwichPlate& held, Vec2 finger) {
    if (trash.takes(finger)) return held.at(held.home).empty();
    // The dish is compared before it is emptied. Served or not, the plate then goes home; once
    // served, it is already hidden.
    if (serve(held.dish(), finger)) held.empty();
    snapBack(held.z(2), held.home);
}

void Scene09Game3::animGelembung() {
    if (!smokeReady) return;
    smoke.beginBatch();
    for (int i = 0; i < std::ssize(grill); ++i) {
        // A slot still counts as busy while its filling is in the player's hand, so its place goes
        // on smoking.
        if (grill[i].isBusy()) smoke.puff(i, grill[i].position(), art("Scene08Game2/Asap1.png"));
    }
}

}  // namespace kukivo
