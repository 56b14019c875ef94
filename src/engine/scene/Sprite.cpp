#include "engine/scene/Sprite.h"

namespace engine {

Sprite::Sprite(Picture first) {
    anchor({0.5f, 0.5f});
    picture(std::move(first));
}

Sprite& Sprite::picture(Picture picture) {
    picture_ = std::move(picture);
    return size(picture_ ? picture_->size : Size());
}

Sprite& Sprite::flip(bool flipped) {
    flipped_ = flipped;
    return *this;
}

Sprite& Sprite::blend(Blend blend) {
    blend_ = blend;
    return *this;
}

Sprite& Sprite::smooth() {
    smooth_ = true;
    return *this;
}

void Sprite::draw(DrawList& list, const Transform& toScreen, Color tint) {
    if (!picture_) return;
    const Transform map = flipped_ ? toScreen * Transform{-1, 0, 0, 1, size().width, 0} : toScreen;
    if (!smooth_) return list.addPicture(*picture_, map, tint, blend_);

    // SDL has no mipmaps. Four copies, each a part of a pixel off and fainter so that all weigh the same, stand in.
    constexpr Vec2 kShifts[] = {{-0.1f, -0.3f}, {0.1f, 0.3f}, {0.3f, -0.1f}, {-0.3f, 0.1f}};
    int copies = 0;
    for (const Vec2 pixels : kShifts) {
        const Vec2 shift = pixels * (1 / list.pixelsPerUnit());
        const Color share{.a = uint8_t(255 / ++copies)};
        list.addPicture(*picture_, Transform{.tx = shift.x, .ty = shift.y} * map, tint * share, blend_);
    }
}

}  // namespace engine
