/*
 * Takes candies from the rack over the grill to a customer, and flavours them where they lie. Each
 * candy drag runs through carry, whose drop tries the trash, the grill and the customer in that
 * order, and otherwise calls the way back chosen at pick-up. No table of slots is kept: a slot is
 * full while a lying candy stands exactly on its position, and placing, pouring and smoke all rely
 * on that test.
 */
#include "games/candy/Scene08Game2.h"

#include "games/candy/Television.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 2,
    .className = "Scene08Game2",
    .view = "Background1Dingin.png",
    .themeNumber = 1,
    .lampKanan = {961, 569},
    .lampKiri = {63, 569},
    .patience = {20, 11},
    .snow = true,
    .trashZ = 4,
    .heartZ = 15,
    .interstitialBeforeSilence = true,
};

constexpr int kTypes = 7;
constexpr int kFlavours = 4;
constexpr int kSlots = 3;

constexpr Vec2 posSumberPermen[kTypes] = {{295, 88}, {367, 89}, {439, 89}, {511, 78}, {585, 87}, {655, 83}, {729, 90}};
constexpr Vec2 posBotolRasa[kFlavours] = {{57, 324}, {175, 324}, {234, 250}, {116, 251}};
constexpr Vec2 kBottleShadows[kFlavours] = {{58, 259}, {178, 260}, {233, 189}, {117, 189}};
constexpr Vec2 posPemanggang[kSlots] = {{412, 221}, {512, 221}, {612, 221}};
constexpr Rect rectPemanggang[kSlots] = {{377, 177, 70, 100}, {477, 177, 70, 100}, {577, 177, 70, 100}};

constexpr auto kGrillPictures = "Scene08Game2/Pemanggang_0{}.png";
constexpr int kRestZ = 3;
constexpr float kBurnTime = 20;
constexpr float kBurnTimeAfterFailedMove = 4;

}  // namespace

Scene08Game2::Scene08Game2() : Shop(kShop) {
    // The rack shows raw candies, with flavour left at 0; index 0 is shape 1.
    for (int i = 0; i < kTypes; ++i) sumberPermen.push_back(&put(Candy{i + 1}.picture(), posSumberPermen[i], kRestZ));
    for (int i = 0; i < kFlavours; ++i) {
        Sprite& shadow = put(art("Scene08Game2/BayanganBotol.png"), kBottleShadows[i], kRestZ);
        const Picture picture = art("Scene08Game2/BotolRasa{}.png", i + 1);
        botolRasa.push_back(&add<Bottle>(picture, framed(posBotolRasa[i]), shadow, kRestZ));
    }
    put(art("Scene08Game2/Meja1.png"), {512, 248}, 2);
    put(art("Scene08Game2/Meja2.png"), {512, 88}, 2);
    put(art("Scene08Game2/Meja3.png"), {511, 30}, 3);
    pemanggang = &put(art(kGrillPictures, 1), {512, 229}, 2);
    schedule(1, [this] { animGelembung(); });
    finishSetUp(add<Television>().at(framed({900, 284})).z(2));
}

Candy Scene08Game2::randomOrder() {
    return {GlobalVar::getRandom(1, kTypes), GlobalVar::getRandom(1, kFlavours)};
}

void Scene08Game2::drawOrder(Node& bubble, const Candy& order) {
    bubble.add<Sprite>(order.picture()).at({80, 83});
}

void Scene08Game2::touched(Vec2 finger) {
    takeFromRack(finger) || pickUpCandy(finger) || pickUpBottle(finger);
}

bool Scene08Game2::takeFromRack(Vec2 finger) {
    for (int i = 0; i < kTypes; ++i) {
        if (!pickBox(*sumberPermen[i]).contains(finger)) continue;
        // Each drag from the rack makes a new candy, while the rack's own sprite stays as the
        // source.
        Permen& candy = *arrayPermen.emplace_back(&add<Permen>(i + 1));
        carry(candy, finger, [this, &candy, dragOrigin = sumberPermen[i]->position()] {
            // Leaving keeps the candy from being picked up during its flight, at the end of which
            // it is destroyed.
            candy.state = Permen::State::Leaving;
            snapBack(candy, dragOrigin, [this, &candy] { removePermenFromArrayAndParent(candy); });
        });
        return true;
    }
    return false;
}

bool Scene08Game2::pickUpCandy(Vec2 finger) {
    for (Permen* candy : arrayPermen) {
        if (candy->state != Permen::State::Lying || !pickBox(*candy).contains(finger)) continue;
        carry(*candy, finger, [candy, dragOrigin = candy->position()] {
            // Picking it up stopped the old timer, so a new one is needed; it is 4 seconds however
            // much of the 20 was left.
            candy->leaveToBurn(kBurnTimeAfterFailedMove);
            snapBack(*candy, dragOrigin, changeZ(kRestZ));
        });
        return true;
    }
    return false;
}

bool Scene08Game2::pickUpBottle(Vec2 finger) {
    for (int i = 0; i < kFlavours; ++i) {
        // A bottle that is still sliding home cannot be caught.
        if (!botolRasa[i]->box().contains(finger) || !botolRasa[i]->hasSettled()) continue;
        botolRasa[i]->liftAndTip(5);
        hold({*botolRasa[i], [this, i](Vec2) { dropBottle(i); }});
        return true;
    }
    return false;
}

void Scene08Game2::carry(Permen& candy, Vec2 finger, std::function<void()> goBack) {
    candy.pickUp(finger);
    // The drop runs long after carry has returned, so the handler must own goBack instead of
    // referring to the parameter.
    const auto drop = [this, &candy, goBack = std::move(goBack)](Vec2 end) {
        // The first taker ends the chain. The trash and the customer remove the candy, so it must
        // not be used after either has taken it.
        const bool isTaken = dropInTrash(candy, end) || dropOnGrill(candy) || dropOnCustomer(candy, end);
        if (!isTaken) goBack();
    };
    hold({.item = candy, .drop = drop, .opensTrash = true});
}

bool Scene08Game2::dropInTrash(Permen& candy, Vec2 finger) {
    if (!trash.takes(finger)) return false;
    removePermenFromArrayAndParent(candy);
    return true;
}

bool Scene08Game2::dropOnGrill(Permen& candy) {
    // The whole grill is the target: the candy goes to the first free slot from the left, wherever
    // over the grill it was let go.
    if (!candy.box().intersects(pemanggang->box())) return false;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The candy in hand is Held, so the slot it came from counts as free and it can be laid
        // there again.
        if (isPemanggangFull(slot)) continue;
        pemanggangStart();
        // The position must be this exact framed value, as getPermen compares for equality. A full
        // 20 seconds start here, also for a candy that was merely moved.
        candy.at(framed(posPemanggang[slot])).z(kRestZ).leaveToBurn(kBurnTime);
        return true;
    }
    return false;
}

bool Scene08Game2::dropOnCustomer(Permen& candy, Vec2 finger) {
    // A raw candy is not even offered. A burnt one is, but its values match no order.
    if (candy.dish().isRaw() || !serve(candy.dish(), finger)) return false;
    removePermenFromArrayAndParent(candy);
    return true;
}

void Scene08Game2::removePermenFromArrayAndParent(Permen& candy) {
    // The pointer leaves the list before the node goes, so that no later search meets a removed
    // candy.
    std::erase(arrayPermen, &candy);
    candy.remove();
}

void Scene08Game2::dropBottle(int bottle) {
    for (int slot = 0; slot < kSlots; ++slot) {
        Permen* candy = getPermen(slot);
        // The bottle is held above the candy, so the slot's area is raised by 100: before framing,
        // 177 to 277 becomes 277 to 377.
        const Rect reach = framedArea(rectPemanggang[slot]).moved({0, 100});
        if (candy && candy->dish().isRaw() && reach.intersects(botolRasa[bottle]->box())) {
            return isiToppingStart(bottle, *candy);
        }
    }
    botolRasa[bottle]->z(kRestZ).slideHome();
}

void Scene08Game2::isiToppingStart(int bottle, Permen& candy) {
    // Nothing can take the candy away while the screen is frozen, but its burn timer runs on.
    frozen = true;
    const auto isiToppingFinish = [this, bottle, &candy] {
        botolRasa[bottle]->rotation(0);
        // Bottle 0 gives flavour 1. If the candy has burnt during the pour, it is still there and
        // setFlavour leaves it burnt.
        candy.setFlavour(bottle + 1);
    };
    botolRasa[bottle]->squeeze(candy.position(), {.height = 90}, isiToppingFinish, [this] { unfreeze(); });
}

void Scene08Game2::pemanggangStart() {
    // The animation never ends, so each later call stops here and restarts neither the flames nor
    // the sound.
    if (pemanggang->isBusy()) return;
    pemanggang->run(forever(animate(artFrames(kGrillPictures, {1, 2, 3, 4, 3, 2, 1}), 0.2f)));
    soundNode.start("sfx/pemanggang", 3.8f);
}

void Scene08Game2::animGelembung() {
    smoke.beginBatch();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!isPemanggangFull(slot)) continue;
        smoke.puff(slot, framed(posPemanggang[slot]), art("Scene08Game2/Asap{}.png", slot + 1));
    }
}

Permen* Scene08Game2::getPermen(int slot) const {
    // A held or leaving candy does not fill a slot, even while it is right above it.
    const auto found = std::ranges::find_if(arrayPermen, [slot](const Permen* candy) {
        return candy->state == Permen::State::Lying && candy->position() == framed(posPemanggang[slot]);
    });
    return found == arrayPermen.end() ? nullptr : *found;
}

}  // namespace kukivo
