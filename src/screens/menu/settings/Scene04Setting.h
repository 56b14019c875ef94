#pragma once

#include "screens/Screen.h"

namespace kukivo {

/// The page behind the parental gate: links that lead out of the game, and its version.
class Scene04Setting : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene04Setting>(); }

    Scene04Setting();

private:
    void addLinks(ButtonMenu& buttonMenu);
    void playOpening() override;
    void backPressed() override { ButtonHomeCallback(); }
    void ButtonHomeCallback() { leaveFor(ScreenId::Menu); }

    Sprite* linkPanel;
    std::vector<Button*> linkButtons;
    Sprite* stickerText;
    Button* stickerButton;
};

}  // namespace kukivo
