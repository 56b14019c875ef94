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

void Sprite::draw(DrawList& list, const Transform& toScreen, Color tint) {
    if (!picture_) return;
    list.addPicture(*picture_, flipped_ ? toScreen * Transform{-1, 0, 0, 1, size().width, 0} : toScreen, tint, blend_);
}

}  // namespace engine
