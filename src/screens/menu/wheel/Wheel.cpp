/*
 * Turns the disc with the finger, then spins it to a segment that the caller has already chosen,
 * so the animation shows a result and does not decide it. follow starts the looping gear sound and
 * the rattle of the pointer. spinTo replaces the rattle, winds both down and then hands control
 * back through its callback.
 */
#include "screens/menu/wheel/Wheel.h"

#include <cmath>
#include <numbers>

#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

struct Segment {
    const char* picture;
    Vec2 place;  ///< On the disc's picture.
    int coins;
};

/// Counter-clockwise from the right, 45 degrees each. They pay ten times the number in their names.
constexpr Segment kSegment[Wheel::kSegments] = {
    {"Wheel25coins", {459, 417}, 250},  {"WheelZonk1", {423, 455}, 0},    {"Wheel5Coins1", {241, 456}, 50},
    {"Wheel10Coins1", {203, 420}, 100}, {"Wheel5Coins2", {203, 238}, 50}, {"Wheel10Coins2", {240, 201}, 100},
    {"Wheel5Coins3", {422, 200}, 50},   {"WheelZonk2", {459, 236}, 0},
};

constexpr auto kGearSound = "sfx/gearwheel1";

Picture wheelArt(std::string_view name) {
    return art("SceneWheelofFortune/{}.png", name);
}

Action wobble() {
    return sequence(rotateTo(0.25f, -30), rotateTo(0.25f, 0));
}

}  // namespace

Wheel::Wheel() {
    const Vec2 hub = framed({512, 384});
    const auto& wheelRim = add<Sprite>(wheelArt("LingkaranWheel")).at(hub);
    wheelDisc = &add<Sprite>(wheelRim.picture()).at(hub).opacity(0);
    for (const auto& segment : kSegment) wheelDisc->add<Sprite>(wheelArt(segment.picture)).at(segment.place);
    charaSprite = &add<Sprite>(wheelArt("WheelChara_01")).at(hub);
    stopper = &add<Sprite>(wheelArt("WheelStopper")).anchor({0.8f, 0.6f}).at(framed({798, 495}));
}

int Wheel::payout(int segment) {
    return kSegment[segment].coins;
}

bool Wheel::follow(Vec2 finger) {
    const Vec2 reach = finger - wheelDisc->position();
    // Straight above the hub the finger's angle is 90 degrees and the rotation 0. Up and to the
    // left, an angle of 135 gives -45, and only that quarter gives negative values.
    wheelDisc->rotation(90 - std::atan2(reach.y, reach.x) / std::numbers::pi_v<float> * 180);
    if (gearSoundId == kNoSound) gearSoundId = VantoAudio::playEffectLoop(kGearSound);
    if (!stopper->isBusy()) stopper->run(repeat(26, wobble()));
    return wheelDisc->rotation() < 0;
}

void Wheel::spinTo(int segment, Action then) {
    // Subtracting the present rotation makes the turn end at ten rounds plus 45 degrees a segment:
    // from -30, segment 2 turns by 3720 and ends at 3690.
    wheelDisc->run(sineOut(rotateBy(15, float(3600 + 45 * segment) - wheelDisc->rotation())));
    stopper->stopActions();
    stopper->run(forever(wobble()));
    // The first two waits add up to the disc's 15 seconds, and the last second is the time the
    // pointer takes to swing back to 0.
    run(sequence(after(12, [this] { playGearPelan(); }), after(3, [this] { stopWheelStopper(); }),
                 after(1, std::move(then))));
}

void Wheel::playGearPelan() {
    VantoAudio::stop(gearSoundId);
    gearSoundId = VantoAudio::playEffect(kGearSound);
}

void Wheel::stopWheelStopper() {
    VantoAudio::stop(gearSoundId);
    stopper->stopActions();
    stopper->run(rotateTo(1, 0));
}

void Wheel::showFortune(bool isLucky) {
    charaSprite->picture(wheelArt(isLucky ? "WheelChara_02" : "WheelChara_03"));
}

}  // namespace kukivo
