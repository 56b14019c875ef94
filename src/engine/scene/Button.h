#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that can be clicked, anchored at its centre. It works as the child of a ButtonMenu.
class Button : public Chained<Button> {
public:
    using Callback = std::function<void()>;

    Button(Picture normal, Picture pressed, Callback onClick = {});

    /// Without a disabled picture the normal one shows. What was added to the old faces goes with them.
    Button& pictures(Picture normal, Picture pressed, Picture disabled = nullptr);
    Button& onClick(Callback callback);
    /// The faces are placed by their lower left corners.
    Sprite& normalFace() const { return *normal; }
    Sprite& pressedFace() const { return *pressed; }

    bool isEnabled() const { return enabled; }
    Button& enable(bool enabled = true);
    void press(bool down);
    /// Clicks the button, if it is enabled.
    virtual void activate();

private:
    void showFace();

    Sprite* normal = nullptr;
    Sprite* pressed = nullptr;
    Sprite* disabled = nullptr;
    Callback callback;
    bool enabled = true;
    bool isDown = false;
};

/// A button that steps to its next picture at each click, before it calls back.
class Toggle : public Chained<Toggle, Button> {
public:
    Toggle(std::vector<Picture> items, Callback onClick);

    int selected() const { return index; }
    Toggle& select(int item);
    void activate() override;

private:
    std::vector<Picture> items;
    int index = 0;
};

/// Takes the touches that begin on one of its visible, enabled buttons.
class ButtonMenu : public Chained<ButtonMenu> {
public:
    bool isEnabled() const { return enabled; }
    void enable(bool on = true) { enabled = on; }

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled(Vec2 point) override;

private:
    Handle<Button> buttonAt(Vec2 point) const;
    void hold(Handle<Button> button);

    Handle<Button> held;
    bool enabled = true;
};

}  // namespace engine
