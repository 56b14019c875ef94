/*
 * Steps one cup through loading, baking and unloading, with the state telling callers what is
 * allowed. The heat's glow is also the clock: its sequence calls ovenFinish. The cup's pointer is
 * null while the oven is empty, so the state must be checked before a call that uses the cup.
 */
#include "games/cupcake/Oven.h"

#include <utility>

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 posOvenCup{840, 285};
constexpr auto kClosedDoor = "Scene12Game6/OvenPintu_01.png";
constexpr auto kOpenDoor = "Scene12Game6/OvenPintu_02.png";

}  // namespace

Oven::Oven(Node& layer)
    : layer(layer),
      body(layer.add<Sprite>(art("Scene12Game6/Oven.png")).at(framed({865, 296})).z(2)),
      heat(layer.add<Sprite>(art("Scene12Game6/OvenHawaPanas.png")).at(framed({849, 285})).z(2).opacity(0)),
      door(layer.add<Sprite>(art(kOpenDoor)).at(framed({874, 264})).z(2)),
      doneMark(layer.add<Sprite>(art("TandaMatang.png")).at(framed({885, 304})).z(2).scale(0)) {}

void Oven::load(const Cupcake& poured) {
    state_ = State::Loaded;
    ovenCup = &layer.add<Cup>(poured);
    putCupBack();
}

void Oven::bake() {
    state_ = State::Baking;
    sTouch();
    VantoAudio::playEffect("sfx/goreng");
    ovenCup->rise();
    door.picture(art(kClosedDoor));
    // The fade-out of the previous bake may still be running and would disturb the new glow.
    heat.stopActions();
    // 1 + 1 + 0.5 + 0.5 = 3 seconds pass before ovenFinish; the last fade comes after the cup is
    // done.
    heat.run(sequence(
        fadeTo(1, 100), fadeTo(1, 255), fadeTo(0.5f, 100), fadeTo(0.5f, 255), [this] { ovenFinish(); }, fadeOut(0.5f)));
}

void Oven::ovenFinish() {
    state_ = State::Baked;
    sMateng();
    door.picture(art(kOpenDoor));
    doneMark.scale(0).opacity(255).run(together(scaleTo(1, 3), fadeOut(1)));
}

void Oven::putCupBack() {
    ovenCup->at(framed(posOvenCup)).z(2);
    // The cup has the same z as the door and mark, so they are raised to stay in front of it.
    door.raiseAbovePeers();
    doneMark.raiseAbovePeers();
}

Cup& Oven::unload() {
    state_ = State::Empty;
    return *std::exchange(ovenCup, nullptr);
}

}  // namespace kukivo
