/*
 * Draws only the filled share of a sprite's picture: at 25 percent, a bar 200 units wide filling
 * from the left shows its first 50.
 */
#include "engine/scene/ProgressBar.h"

namespace engine {

ProgressBar& ProgressBar::percent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
    return *this;
}

void ProgressBar::draw(DrawList& list, const Transform& toScreen, Color tint) {
    if (!picture()) return;
    Rect filled{0, 0, size().width, size().height};
    (fill == Fill::FromLeft ? filled.width : filled.height) *= percent_ / 100;
    list.addPart(*picture(), filled, toScreen, tint, Blend::Normal);
}

}  // namespace engine
