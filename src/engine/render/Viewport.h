#pragma once

#include <cmath>

#include "engine/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    FixedHeight,  ///< The design height fills the window; the visible width follows its shape.
    ShowAll,      ///< The whole design size shows; the rest of the window stays black.
};

inline Size visibleSizeFor(Size design, ResolutionPolicy policy, Size window) {
    if (policy == ResolutionPolicy::ShowAll) return design;
    return {std::ceil(window.width * design.height / window.height), design.height};
}

/// Where the visible area lies in a window: as large as fits, and centred. Pixels count from the top left corner.
struct Viewport {
    Viewport(Size visible, Size window)
        : pixelsPerUnit(std::min(window.width / visible.width, window.height / visible.height)),
          origin{std::round((window.width - visible.width * pixelsPerUnit) / 2),
                 std::round((window.height + visible.height * pixelsPerUnit) / 2)} {}

    Vec2 toPixels(Vec2 point) const { return origin + Vec2{point.x, -point.y} * pixelsPerUnit; }
    Vec2 toDesign(Vec2 pixel) const { return Vec2{pixel.x - origin.x, origin.y - pixel.y} * (1 / pixelsPerUnit); }

    float pixelsPerUnit;
    Vec2 origin;
};

}  // namespace engine
