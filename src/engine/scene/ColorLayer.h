#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of one colour, placed by its lower left corner. The colour's alpha is its first opacity.
class ColorLayer : public Chained<ColorLayer> {
public:
    ColorLayer(Color fill, Size extent) { size(extent).color(fill).opacity(fill.a); }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override {
        list.addFill(size(), toScreen, tint, tint);
    }
};

/// A rectangle whose colour changes from its left edge to its right.
class GradientLayer : public Chained<GradientLayer> {
public:
    GradientLayer(Color left, Color right, Size extent) : left(left), right(right) { size(extent); }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override {
        list.addFill(size(), toScreen, left * tint, right * tint);
    }

private:
    Color left;
    Color right;
};

}  // namespace engine
