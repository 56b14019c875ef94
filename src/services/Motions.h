#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Shrinks the node to nothing at once; after the wait it grows back, overshooting a little.
inline void popIn(Node& node, float wait, float seconds = 0.5f, float scale = 1) {
    node.scale(0).run(after(wait, backOut(scaleTo(seconds, scale))));
}

/// For a puff of smoke that starts transparent: it curls 680 up, swaying first by `sway` to the side and then back,
/// shows for `life` seconds and removes itself.
inline Action driftUp(float rise, float life, float sway) {
    return sequence(
        together(bezierBy(rise, {sway, 220}, {-sway, 220}, {0, 680}),
                 sequence(fadeIn(0.1f * life), delay(0.15f * life), fadeOut(0.35f * life), delay(0.4f * life))),
        removeSelf());
}

}  // namespace kukivo
