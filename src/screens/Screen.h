#pragma once

#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/Motions.h"
#include "services/Navigation.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {

/// The life that all screens share. A screen builds its layout in its constructor, opens, takes touches unless it is
/// frozen, and closes by replacing itself. It is built anew at every visit.
class Screen : public Node {
public:
    bool onTouchBegan(Vec2 finger) final;
    void onKeyPressed(Key key) final;

protected:
    /// What every screen's static `scene()` returns.
    template <class Layer>
    static std::unique_ptr<Scene> sceneOf() {
        auto scene = std::make_unique<Scene>();
        static_cast<Screen&>(scene->add<Layer>()).playOpening();
        return scene;
    }

    /// Reports the visit to analytics.
    explicit Screen(const char* className);

    /// Freezes, starts the entrance, and ends in afterOpening, at once or after a while.
    virtual void playOpening();
    virtual void afterOpening() { unfreeze(); }
    virtual void unfreeze() { frozen = false; }
    /// A touch has begun that no button took, and the screen is not frozen.
    virtual void touched(Vec2 /*finger*/) {}
    /// Asked after `touched`: whether onTouchMoved and onTouchEnded are to follow. Other fingers are ignored meanwhile,
    /// so a screen lets go of a touch that it has no use for; it may be a resting palm.
    virtual bool followsTouch() const { return false; }
    virtual void backPressed() {}

    /// What a navigation button does. The click comes after the closing has stopped all effects, so it is heard.
    void leaveFor(ScreenId target);
    /// Leaves for closingTarget. If that screen gives no scene, this one stays and goes on.
    void playClosing();
    /// The screen's own steps before the next screen is built.
    virtual void afterClosing() { VantoAudio::stopAllEffects(); }

    /// A sprite at a place in the layout frame.
    Sprite& put(Picture picture, Vec2 place, int z = 0);

    bool frozen = false;  ///< New touches are refused; buttons and the back key decide for themselves.
    ScreenId closingTarget = ScreenId::Menu;
    float closingFade = 0.2f;
};

}  // namespace kukivo
