#pragma once

#include "services/Basics.h"

namespace kukivo::hub {

/// The way out of the game. The back key opens and closes the exit dialog; while the dialog has no picture, it quits
/// when pressed twice.
class BackKey {
public:
    /// All three belong to the menu, and so does this. The HUD is disabled exactly while the dialog is up.
    BackKey(Node& menu, ButtonMenu& hudMenu, bool& frozen) : menu(menu), hudMenu(hudMenu), frozen(frozen) {}

    void pressed();

private:
    void showExitDialog();
    void onExitAdsClose();
    void askForSecondPress();

    Node& menu;
    ButtonMenu& hudMenu;
    bool& frozen;
    bool backPressedOnce = false;
};

}  // namespace kukivo::hub
