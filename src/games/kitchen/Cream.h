#pragma once

#include "games/kitchen/Utensil.h"

namespace kukivo {

/// A cream bottle plunges deeper than other bottles, and is home after 1.7 s.
constexpr Squeeze creamSqueeze(float height) {
    return {.height = height, .plunge = 90, .rebound = 30, .linger = 0.3f, .shadowDelay = 1.7f};
}

/// The dollop lands on its dish with a wobble.
inline void plopCream(Sprite& dollop, Picture picture) {
    dollop.picture(std::move(picture)).scale(0).stopActions();
    dollop.run(sequence(scaleTo(0.15f, 1.3f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)));
}

}  // namespace kukivo
