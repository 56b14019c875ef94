#pragma once

#include "engine/scene/Clip.h"
#include "screens/Screen.h"
#include "screens/Tally.h"
#include "screens/menu/store/StoreDialog.h"

namespace kukivo {

/// Where coins buy decorations, in five tabs. It is frozen from the touch on an item until its dialog has gone, so
/// nothing under the dialog takes a tap.
class Scene05Store : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene05Store>(); }

    Scene05Store();

private:
    void playOpening() override;
    void touched(Vec2 finger) override;
    void backPressed() override;
    void ButtonHomeCallback() { leaveFor(ScreenId::Menu); }

    bool touchTab(Vec2 finger);
    bool touchItem(Vec2 finger);
    bool touchPageButton(Sprite& button, int page, Vec2 finger);
    /// Sounds the click, and refuses further touches until unfreeze.
    void takeTouch();
    void unfreezeAfter(float seconds);

    void updateItem();  ///< Shows the first page of the current tab.
    void cekStatus();   ///< Shows every item's state.
    void chooseItem();
    void buySelected();
    void animSudahBeli(Vec2 place);  ///< The stars that greet a purchase.

    StoreTab currentTab = StoreTab::Scenery;
    StoreItem selectedItem{-1};

    Tally coins;
    std::array<Sprite*, kShelves.size()> tabButton;
    Clip* itemClip;
    std::array<ItemPanel*, CustomVar::kStoreItems> itemPanel;
    Sprite* nextPageButton;
    Sprite* prevPageButton;
    std::array<Sprite*, 2> pageOff;
    Sprite* pageOn;
    StoreDialog* dialog;
    Button* homeButton;
};

}  // namespace kukivo
