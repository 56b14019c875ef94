#pragma once

#include "screens/Screen.h"

namespace kukivo {

/// Asks whether to leave the game, and offers a review. No screen leads here: the menu has an exit dialog of its own.
class Scene06Exit : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene06Exit>(); }

    Scene06Exit();

private:
    void playOpening() override;
    void backPressed() override { ButtonNoCallback(); }

    // None of them acts while the screen is frozen.
    void ButtonNoCallback();
    void ButtonYesCallback();
    void ButtonReviewCallback();

    Sprite* title;
    Sprite* questionText;
    Button* noButton;
    Button* yesButton;
    Button* reviewButton;
    Button* closeButton;
};

}  // namespace kukivo
