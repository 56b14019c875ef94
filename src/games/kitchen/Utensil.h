#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Something that stands on its shadow, is carried about, and comes home again upright.
class Utensil : public Chained<Utensil, Sprite> {
public:
    /// `home` is on the screen. The shadow is a sibling, added before it.
    Utensil(Picture picture, Vec2 home, Node& shadow, int restZ = 2);

    /// At rest, and its shadow back under it.
    bool hasSettled() const { return !isBusy() && !shadow.isBusy(); }

    /// Takes it off its shadow.
    void lift(int z);
    /// The same, and turns it upside down.
    void liftAndTip(int z);
    /// Runs a job that ends at home, and shows the shadow again after `shadowDelay`.
    void work(Action job, float shadowDelay);
    /// In half a second.
    void slideHome() { work(wayHome(), 0.5f); }
    void jumpHome();
    /// The flight home, ending at its resting z.
    Action wayHome() const;

    const Vec2 home;
    const int restZ;

private:
    Node& shadow;
};

/// How a bottle squeezes: it rises from `height` above the dish, plunges, and rebounds, and then the topping is on.
struct Squeeze {
    float height;
    float plunge = 60;
    float rebound = 10;
    float linger = 0;  ///< Seconds before it flies home.
    float shadowDelay = 1.5f;
};

class Bottle : public Chained<Bottle, Utensil> {
public:
    using Chained::Chained;

    /// `onSqueezed` runs after 0.9 s. It should carry what it needs to know: another squeeze may start meanwhile.
    void squeeze(Vec2 dish, const Squeeze& how, std::function<void()> onSqueezed, std::function<void()> onHome = {});
};

}  // namespace kukivo
