#pragma once

#include "screens/Screen.h"
#include "screens/Tally.h"
#include "screens/menu/wheel/Wheel.h"

namespace kukivo {

/// One free spin a day. Whoever leaves before the result gets no coins and keeps the day's spin.
class SceneWheelofFortune : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<SceneWheelofFortune>(); }

    SceneWheelofFortune();

    void onTouchMoved(Vec2 finger) override;
    void onTouchEnded(Vec2 finger) override;
    void stopSound() { VantoAudio::stop(soundId); }

private:
    void addResult();
    void playOpening() override;
    /// Also a finger that comes down while the offer is still sliding away.
    bool followsTouch() const override { return true; }
    void backPressed() override { ButtonHomeCallback(); }
    void ButtonHomeCallback() { leaveFor(ScreenId::Menu); }
    void ButtonFreeSpinCallback();

    void bisaRoll() { canSpin = true; }  ///< Lets the wheel be spun.
    void startWheel();
    void countFortune();
    void showPrize(int prize);
    void showNoPrize();

    bool canSpin = false;         ///< The disc follows the finger, and letting go spins it.
    EffectId soundId = kNoSound;  ///< For an effect besides the gears'; at present none is kept.

    Tally coins;
    Wheel* wheel;
    Node* dimmer;
    Sprite* dialogBox;
    Sprite* giftPicture;
    Sprite* freeCoinsText;
    Sprite* warningPicture;
    Sprite* resultPicture;
    Label* titleLabel;
    Label* amountLabel;
    Label* addedLabel;
    Button* freeSpinButton;
};

}  // namespace kukivo
