/*
 * Builds an ad panel whose leaning icon and title share one place, and swaps them in two separate
 * endless loops.
 */
#include "games/cake/Tablet.h"

namespace kukivo {
namespace {

constexpr float kLean = -7;

}  // namespace

Tablet::Tablet() : Chained("native_data/SceneGame9Cake/Tabletiklan.png") {
    icon = &addIcon(0.8f, {0, 10}).skewX(kLean);
    addBadge({80, -45});
    title = &addTitle(20, {160, 100}, {5, 10}).skewX(kLean).scale(0);
}

void Tablet::startMoving() {
    const Action shrinkAway = backIn(scaleTo(0.5f, 0));
    // Both loops must last equally long or they drift apart: 0.5 + 1 + 0.5 + 2 + 0.5 = 4.5 seconds
    // here, and 2 + 0.5 + 1 + 0.5 + 0.5 for the title.
    icon->run(forever(moveBy(0.5f, {-30, 0}), moveBy(1, {60, 0}), together(moveBy(0.5f, {-30, 0}), shrinkAway),
                      delay(2), backOut(scaleTo(0.5f, icon->scale().x))));
    title->run(forever(delay(2), backOut(scaleTo(0.5f, 0.9f)), delay(1), shrinkAway, delay(0.5f)));
}

}  // namespace kukivo
