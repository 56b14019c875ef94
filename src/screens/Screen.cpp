/*
 * Runs the opening, touch and closing steps that screens share, with `frozen` refusing new touches
 * during both transitions.
 */
#include "screens/Screen.h"

#include <utility>

#include "services/VantoAnalytics.h"

namespace kukivo {

Screen::Screen(const char* className) {
    VantoAnalytics::logScreen(className);
}

bool Screen::onTouchBegan(Vec2 finger) {
    if (frozen) return false;
    touched(finger);
    return followsTouch();
}

void Screen::onKeyPressed(Key key) {
    if (key == Key::Back) backPressed();
}

void Screen::playOpening() {
    frozen = true;
    afterOpening();
}

void Screen::leaveFor(ScreenId target) {
    closingTarget = target;
    playClosing();
    VantoAudio::playEffect("sfx/touch");
}

void Screen::playClosing() {
    // The old value is kept because the screen may have been frozen before. If goTo fails, it
    // returns to that state rather than simply being unfrozen.
    const bool wasFrozen = std::exchange(frozen, true);
    afterClosing();
    // Cleaning up cannot be undone, so it waits until there is somewhere to go.
    if (goTo(closingTarget, closingFade)) {
        GlobalVar::layerCleanup(*this);
    } else {
        frozen = wasFrozen;
    }
}

Sprite& Screen::put(Picture picture, Vec2 place, int z) {
    return add<Sprite>(std::move(picture)).at(framed(place)).z(z);
}

}  // namespace kukivo
