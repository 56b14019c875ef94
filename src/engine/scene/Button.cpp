/*
 * Gives buttons their faces and routes touches to them. A ButtonMenu looks for a button under the
 * touch, holds at most one pressed while the finger moves, and activates it on release. Changes of
 * state go through showFace, which picks the sprite to show, so all three sprites must exist
 * before it is called.
 */
#include "engine/scene/Button.h"

namespace engine {

Button::Button(Picture normalPicture, Picture pressedPicture, Callback onClick) : callback(std::move(onClick)) {
    anchor({0.5f, 0.5f});
    pictures(std::move(normalPicture), std::move(pressedPicture));
}

Button& Button::pictures(Picture normalPicture, Picture pressedPicture, Picture disabledPicture) {
    const auto replace = [this](Sprite*& face, Picture picture) {
        if (face) face->remove();
        face = &add<Sprite>(std::move(picture)).anchor({0, 0});
    };
    replace(normal, std::move(normalPicture));
    replace(pressed, std::move(pressedPicture));
    replace(disabled, std::move(disabledPicture));
    showFace();
    return size(normal->size());
}

Button& Button::onClick(Callback onClick) {
    callback = std::move(onClick);
    return *this;
}

Button& Button::enable(bool on) {
    enabled = on;
    showFace();
    return *this;
}

void Button::press(bool down) {
    isDown = down;
    showFace();
}

void Button::activate() {
    // The callback may give the button another one, so a copy runs.
    if (enabled && callback) Callback{callback}();
}

void Button::showFace() {
    // A disabled button without a picture for that state falls back to the normal face, which is
    // decided last because it depends on the other two.
    disabled->show(!enabled && disabled->picture());
    pressed->show(enabled && isDown);
    normal->show(!disabled->isVisible() && !pressed->isVisible());
}

Toggle::Toggle(std::vector<Picture> pictures, Callback onClick)
    : Chained(pictures.at(0), pictures.at(0), std::move(onClick)), items(std::move(pictures)) {}

Toggle& Toggle::select(int item) {
    index = item;
    pictures(items.at(item), items.at(item));
    return *this;
}

void Toggle::activate() {
    // Selecting comes before the callback, which therefore sees the new item; from index 2 of 3
    // items it wraps to 0.
    if (isEnabled()) select((index + 1) % int(items.size()));
    Button::activate();
}

Handle<Button> ButtonMenu::buttonAt(Vec2 point) const {
    if (!enabled) return {};
    // Going backwards lets the later child win where buttons overlap.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* button = dynamic_cast<Button*>(child->get());
        if (button && button->isVisible() && button->isEnabled() && button->covers(point)) return *button;
    }
    return {};
}

void ButtonMenu::hold(Handle<Button> button) {
    if (held) held->press(false);
    held = std::move(button);
    if (held) held->press(true);
}

bool ButtonMenu::onTouchBegan(Vec2 point) {
    hold(buttonAt(point));
    return bool(held);
}

void ButtonMenu::onTouchMoved(Vec2 point) {
    hold(buttonAt(point));
}

void ButtonMenu::onTouchEnded(Vec2) {
    // hold clears the held button, so the handle is copied first; the button is released before
    // its callback runs.
    const Handle<Button> clicked = held;
    hold({});
    if (clicked && enabled) clicked->activate();
}

void ButtonMenu::onTouchCancelled(Vec2) {
    hold({});
}

}  // namespace engine
