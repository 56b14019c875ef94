#pragma once

#include "screens/Screen.h"
#include "screens/Tally.h"
#include "screens/menu/hub/BackKey.h"
#include "screens/menu/hub/GameButtons.h"
#include "screens/menu/hub/Kid.h"
#include "screens/menu/hub/MoreGames.h"
#include "screens/menu/hub/Title.h"

namespace kukivo {

/// The hub to which every screen returns: a panorama that scrolls under the finger, with the nine games standing in
/// it, and fixed buttons for the wheel, the parents, the music and the language.
class Scene02Menu : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene02Menu>(); }

    Scene02Menu();

private:
    hub::Panorama& beginVisit();
    void addHudButtons();

    void playOpening() override;
    void afterOpening() override;
    void afterClosing() override;
    void backPressed() override { backKey.pressed(); }

    void touched(Vec2 finger) override { touchStartPoint = lastTouchPoint = finger; }
    bool followsTouch() const override { return hudMenu.isEnabled(); }
    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    /// Losing the focus or going to the background is no tap.
    void onTouchCancelled(Vec2) override {}
    bool tapTitle(Vec2 point);
    bool tapGame(Vec2 point);
    bool tapMoreGames(Vec2 finger);
    bool tapShopHouse(Vec2 point);

    void ButtonPrizeCallback() { leaveFor(ScreenId::Wheel); }
    void ButtonForParentsCallback() { leaveFor(ScreenId::Gate); }
    void ButtonShopCallback() { leaveFor(ScreenId::Store); }
    void ButtonAudioMutCallback();
    void ButtonLangCallback();
    void ButtonTestModeCallback();

    hub::Panorama& world;
    hub::GameButtons games;
    hub::Title& title;
    std::array<hub::Kid*, hub::Kid::kCount> kid{};
    Tally coins;
    hub::MoreGames moreGames;
    ButtonMenu& hudMenu;
    Tally stars;
    hub::BackKey backKey;
    Button* shopButton = nullptr;  ///< Part of the HUD, but it hangs by the shop house and scrolls with it.
    Button* languageButton = nullptr;
    Toggle* muteToggle = nullptr;
    Toggle* testModeToggle = nullptr;

    Vec2 touchStartPoint;
    Vec2 lastTouchPoint;
    float scrollOffset = 0;  ///< 0 at the left end, and negative to the right of it.
};

}  // namespace kukivo
