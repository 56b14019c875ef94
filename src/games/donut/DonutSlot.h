#pragma once

#include "games/donut/Donut.h"

namespace kukivo {

/// One of the two places on the tray, and the donut that lies there. It is hidden while it is free.
class DonutSlot : public Chained<DonutSlot, Sprite> {
public:
    enum class State { Idle = 0, BeingSauced = 1 };

    /// `home` is on the screen.
    explicit DonutSlot(Vec2 home);

    const Donut& dish() const { return donut; }
    bool isFree() const { return !isVisible(); }
    /// Whether there is a donut that can be sauced, topped or picked up.
    bool isReady() const { return isVisible() && state == State::Idle; }
    /// The donut and the air above it, where a bottle or a topping is let go.
    Rect sauceBox() const { return box().extendedUp(2 * size().height); }

    void lay(const Donut& newDonut);
    void setSauce(Donut::Sauce sauce) { lay({donut.shape, sauce, donut.topping}); }
    void setTopping(Donut::Topping topping) { lay({donut.shape, donut.sauce, topping}); }
    void clear() { hide().at(home).stopActions(); }

    const Vec2 home;
    State state = State::Idle;

private:
    Donut donut;
    Sprite& sauceLayer;
    Sprite& toppingLayer;
};

}  // namespace kukivo
