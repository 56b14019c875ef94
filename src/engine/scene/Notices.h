#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A card with a title and a message, which a tap on it closes. The frame loop and the screen around it go on.
class MessageBox : public Chained<MessageBox, Sprite> {
public:
    MessageBox(const std::string& title, const std::string& message);

    bool onTouchBegan(Vec2 point) override { return covers(point); }
    void onTouchEnded(Vec2) override { remove(); }
};

/// One line of text that shows for a while and then removes itself.
class Toast : public Chained<Toast, Sprite> {
public:
    Toast(const std::string& message, float seconds);
};

}  // namespace engine
