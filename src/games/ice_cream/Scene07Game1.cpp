/*
 * Runs the ice-cream counter as a chain of touch and drop rules. A touch lifts a container or a
 * bottle, or starts a spout; the drop handlers then decide where a carried item ends up. A
 * container keeps no record of its slot: getWadah finds it by comparing positions, so whatever
 * sets one down must use the exact slot position. Its state keeps a dragged container from
 * counting as an occupant, and one being filled from being picked up.
 */
#include "games/ice_cream/Scene07Game1.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 1,
    .className = "Scene07Game1",
    .view = "Background1Dingin.png",
    .themeNumber = 1,
    .lampKanan = {63, 562},
    .lampKiri = {962, 562},
    .placeX = {344, 609},
    .bubbleX = {250, 731},
    .patience = {20, 11},
    .snow = true,
    .resultStopsEffects = false,
    .interstitialBeforeSilence = true,
};

// Holds unframed coordinates; they go through framed or framedArea wherever they are used.
struct Slot {
    Vec2 cone;  ///< Where a cone rests.
    Vec2 cup;
    Rect dropArea;
};

/// Three under the spouts, then three on the topping counter.
constexpr Slot kSlots[] = {
    {{797, 250}, {797, 236}, {764, 211, 80, 140}}, {{887, 250}, {887, 236}, {852, 211, 80, 140}},
    {{977, 250}, {977, 236}, {940, 211, 80, 140}}, {{423, 260}, {423, 245}, {384, 222, 80, 100}},
    {{513, 260}, {513, 245}, {474, 222, 80, 100}}, {{603, 260}, {603, 245}, {564, 222, 80, 100}},
};
// These numbers index `spouts` as well as kSlots: spout 2 fills what stands in slot 2.
constexpr int kSpoutSlots[] = {0, 1, 2};
constexpr int kCounterSlots[] = {3, 4, 5};
constexpr Rect kCounter{356, 185, 318, 93};

constexpr Vec2 kBottleHomes[] = {{59, 309}, {142, 269}, {228, 310}};
constexpr Vec2 kBottleShadows[] = {{59, 244}, {141, 205}, {227, 247}};

}  // namespace

Scene07Game1::Scene07Game1() : Shop(kShop) {
    put(art("Scene07Game1/Meja1.png"), {512, 189}, 2);
    put(art("Scene07Game1/Meja2.png"), {512, 89}, 2);
    put(art("Scene07Game1/IceBox.png"), {876, 342}, 2);
    // A running spout's callback holds the spout's address, so this vector must not grow once play
    // has begun.
    for (const int spout : kSpoutSlots) spouts.emplace_back(*this, spout);
    stacks = {&put(art("Scene07Game1/Wadah1a.png"), {285, 160}, 2),
              &put(art("Scene07Game1/Wadah2a.png"), {742, 155}, 2)};

    std::array<Sprite*, 3> shadows{};
    // The shadows come first because each bottle is handed its own.
    for (int i = 0; i < 3; ++i) shadows[i] = &put(art("Scene07Game1/BayanganBotol.png"), kBottleShadows[i], 2);
    for (int i = 0; i < 3; ++i) {
        bottles[i] = &add<Bottle>(art("Scene07Game1/ToppingBotol{}.png", i + 1), framed(kBottleHomes[i]), *shadows[i]);
    }
    finishSetUp(add<Poster>(VerticalAlign::Middle, Vec2{-35, -45}).anchor({0.5f, 1}).at(framed({940, 90})).z(2));
}

IceCream Scene07Game1::randomOrder() {
    // Numbering starts at 1, as 0 marks a part that is still lacking. An unfinished container can
    // therefore never equal an order.
    return {IceCream::Container(GlobalVar::getRandom(1, 2)), GlobalVar::getRandom(1, 3), GlobalVar::getRandom(1, 3)};
}

void Scene07Game1::touched(Vec2 finger) {
    // Stops at the first handler that accepts the touch. Where hit boxes overlap, a stack wins
    // over a container, and a container over a spout or a bottle.
    takeFromStack(finger) || pickUpContainer(finger) || pressSpout(finger) || pickUpBottle(finger);
}

bool Scene07Game1::takeFromStack(Vec2 finger) {
    for (int i = 0; i < 2; ++i) {
        if (!pickBox(*stacks[i]).contains(finger)) continue;
        // Index 0 makes a cone and 1 a cup. The container exists from the touch on, and the return
        // action below removes it again if nothing takes it.
        Wadah& container = *arrayWadah.emplace_back(&add<Wadah>(IceCream::Container(i + 1)));
        carry(container, finger, stacks[i]->position(),
              [this, &container] { removeWadahFromArrayAndParent(container); });
        return true;
    }
    return false;
}

bool Scene07Game1::pickUpContainer(Vec2 finger) {
    for (Wadah* container : arrayWadah) {
        container->z(3);
        // One that is on its way back is left to arrive: caught in mid-air it would have no place to return to.
        if (container->state != Wadah::State::Resting || container->isBusy()) continue;
        if (!pickBox(*container).contains(finger)) continue;
        carry(*container, finger, container->position(), changeZ(2));
        return true;
    }
    return false;
}

bool Scene07Game1::pressSpout(Vec2 finger) {
    for (const int slot : kSpoutSlots) {
        Wadah* container = getWadah(slot);
        // A container's flavour stays 0 until its filling ends, so it is the busy spout that turns
        // away a second press.
        if (!spouts[slot].isPressed(finger) || spouts[slot].isBusy()) continue;
        if (!container || container->dish().flavour != 0) continue;
        sTouch();
        // Back to 2, because pickUpContainer has just raised it to 3 while handling the same
        // touch.
        spouts[slot].isiRasaStart(container->z(2));
        return true;
    }
    return false;
}

bool Scene07Game1::pickUpBottle(Vec2 finger) {
    for (int i = 0; i < 3; ++i) {
        if (!pickBox(*bottles[i]).contains(finger) || !bottles[i]->hasSettled()) continue;
        bottles[i]->liftAndTip(4);
        // The finger's position is ignored: dropBottle goes by the bottle's own box.
        hold({*bottles[i], [this, i](Vec2) { dropBottle(i); }});
        return true;
    }
    return false;
}

void Scene07Game1::carry(Wadah& container, Vec2 finger, Vec2 dragOrigin, Action onReturn) {
    container.state = Wadah::State::Dragged;
    container.at(finger).z(3);
    // Runs after carry has returned, hence the copies of dragOrigin and onReturn. The first taker
    // ends the search. The container stays Dragged throughout, so that getWadah sees its old slot
    // as free and it can be set down there again.
    const auto drop = [=, this, &container](Vec2 end) {
        const bool isTaken = dropOnCounter(container, end) || dropUnderSpout(container, end) ||
                             dropInTrash(container, end) || dropOnCustomer(container, end);
        container.state = Wadah::State::Resting;
        if (!isTaken) snapBack(container, dragOrigin, onReturn);
    };
    hold({.item = container, .drop = drop, .opensTrash = true});
}

// Takes filled containers only. The finger may be anywhere over the counter: the container goes to
// the first free slot from the left, and with all three occupied it is refused.
bool Scene07Game1::dropOnCounter(Wadah& container, Vec2 finger) {
    if (container.dish().flavour == 0 || !framedArea(kCounter).contains(finger)) return false;
    return std::ranges::any_of(kCounterSlots, [&](int slot) { return setDown(container, slot); });
}

// Unlike on the counter, the finger must be over the very slot, and an occupied one refuses the
// container.
bool Scene07Game1::dropUnderSpout(Wadah& container, Vec2 finger) {
    if (container.dish().flavour != 0) return false;
    return std::ranges::any_of(kSpoutSlots, [&](int slot) {
        return framedArea(kSlots[slot].dropArea).contains(finger) && setDown(container, slot);
    });
}

bool Scene07Game1::dropInTrash(Wadah& container, Vec2 finger) {
    if (!trash.takes(finger)) return false;
    removeWadahFromArrayAndParent(container);
    return true;
}

bool Scene07Game1::dropOnCustomer(Wadah& container, Vec2 finger) {
    // An unfinished dish is not even offered, so it angers nobody. A wrong one does, and since
    // serve then returns false, it slides back to where it came from.
    if (!container.dish().isComplete() || !serve(container.dish(), finger)) return false;
    removeWadahFromArrayAndParent(container);
    return true;
}

bool Scene07Game1::setDown(Wadah& container, int slot) {
    if (getWadah(slot)) return false;
    sDrop();
    // Must be the same framed values that getWadah compares with, or the slot would still look
    // empty.
    container.at(framed(container.dish().isCone() ? kSlots[slot].cone : kSlots[slot].cup));
    return true;
}

void Scene07Game1::removeWadahFromArrayAndParent(Wadah& container) {
    std::erase(arrayWadah, &container);
    container.remove();
}

void Scene07Game1::dropBottle(int bottle) {
    for (const int slot : kCounterSlots) {
        Wadah* container = getWadah(slot);
        // Goes 100 higher than the slot's drop area, so a bottle held above the container counts
        // too. The first slot from the left with an untopped container wins.
        const Rect reach = framedArea(kSlots[slot].dropArea).extendedUp(100);
        if (reach.intersects(bottles[bottle]->box()) && container && container->dish().topping == 0) {
            return isiToppingStart(bottle, *container);
        }
    }
    sBendaBalik();
    bottles[bottle]->slideHome();
}

void Scene07Game1::isiToppingStart(int bottle, Wadah& container) {
    container.state = Wadah::State::BeingFilled;
    // The handle notices if the container has gone before the squeeze ends. Bottle 0 gives topping
    // 1.
    const auto isiToppingFinish = [bottle, topped = Handle(container)] {
        if (!topped) return;
        topped->setTopping(bottle + 1);
        // A second bottle can be dropped while the first is still at work, as the topping is 0
        // until then. If the player is dragging the container when the second finishes, it must
        // stay Dragged.
        if (topped->state == Wadah::State::BeingFilled) topped->state = Wadah::State::Resting;
    };
    bottles[bottle]->squeeze(container.position(), {.height = 120}, isiToppingFinish);
}

// One being filled still occupies its slot. Both places are tested, since a cone and a cup rest at
// different heights.
Wadah* Scene07Game1::getWadah(int slot) const {
    const auto found = std::ranges::find_if(arrayWadah, [slot](const Wadah* container) {
        const Vec2 place = container->position();
        return container->state != Wadah::State::Dragged &&
               (place == framed(kSlots[slot].cone) || place == framed(kSlots[slot].cup));
    });
    return found == arrayWadah.end() ? nullptr : *found;
}

}  // namespace kukivo
