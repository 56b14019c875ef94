#pragma once

#include "services/VantoAudio.h"

namespace kukivo {

/// The wheel of fortune itself: the turning disc, the pointer that rattles on it and the little chef in its hub. It is
/// placed in the layout frame.
class Wheel : public Chained<Wheel> {
public:
    static constexpr int kSegments = 8;

    Wheel();

    static int payout(int segment);

    /// Turns the top of the disc to the finger. The answer is true once the finger is up and to the left of the hub,
    /// where the wheel slips away from it.
    bool follow(Vec2 finger);
    /// Spins until the segment is under the pointer, and runs `then` when the pointer has come to rest.
    void spinTo(int segment, Action then);
    void showFortune(bool isLucky);

private:
    void playGearPelan();  ///< The gears' sound as they slow down.
    void stopWheelStopper();

    Sprite* wheelDisc;
    Sprite* charaSprite;
    Sprite* stopper;
    EffectId gearSoundId = kNoSound;
};

}  // namespace kukivo
