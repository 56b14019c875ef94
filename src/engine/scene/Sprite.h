#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, anchored at its centre. Without a picture it is empty and has no size.
class Sprite : public Chained<Sprite> {
public:
    explicit Sprite(Picture picture = nullptr);

    const Picture& picture() const { return picture_; }
    /// Takes the picture's untrimmed size; everything else stays as it is.
    Sprite& picture(Picture picture);
    /// Mirrors the picture, but not the children.
    Sprite& flip(bool flipped = true);
    Sprite& blend(Blend blend);
    /// For an opaque picture that is shown at less than half its size, where thin lines would break up.
    Sprite& smooth();

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override;

private:
    Picture picture_;
    bool flipped_ = false;
    bool smooth_ = false;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
