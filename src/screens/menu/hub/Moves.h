#pragma once

#include "services/Basics.h"

/// Movements that several things in the panorama share. Each ends where it began, so no loop drifts.
namespace kukivo::hub {

/// A wobble (rotation) of 2 s, while the node goes on with something else.
inline Action animasirotate(Action meanwhile) {
    return together(sequence(rotateBy(0.5f, 2), rotateBy(0.5f, -2), rotateBy(0.5f, -2), rotateBy(0.5f, 2)),
                    std::move(meanwhile));
}

/// Four hops: to the left, back, to the right and back, leaning by `tilt` degrees at either side.
inline Action waddle(float secondsPerHop, float step, float height, float tilt) {
    const auto hop = [=](float side) {
        return together(jumpBy(secondsPerHop, {side * step, 0}, height), rotateBy(secondsPerHop, side * tilt));
    };
    return sequence(hop(-1), hop(1), hop(1), hop(-1));
}

/// What a shadow does under a waddle: it keeps low, and shrinks at either side.
inline Action shadowOfWaddle(float secondsPerHop, float step, float smallScale, float fullScale) {
    return together(waddle(secondsPerHop, step, 5, 0),
                    repeat(2, scaleTo(secondsPerHop, smallScale), scaleTo(secondsPerHop, fullScale)));
}

/// Three times the step, then a rest.
inline Action thrice(Action step, float rest = 2) {
    return sequence(repeat(3, std::move(step)), delay(rest));
}

/// A boat on the swell, four steps to either side.
inline Action rocking(float step) {
    const Action left = jumpBy(1.25f, {-step, 0}, 5);
    return forever(repeat(4, left), repeat(8, jumpBy(1.25f, {step, 0}, 5)), repeat(4, left));
}

inline Action breathing() {
    return forever(scaleTo(0.6f, 1.03f, 0.97f), scaleTo(0.6f, 1, 1.04f));
}

}  // namespace kukivo::hub
