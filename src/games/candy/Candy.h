#pragma once

#include "services/Basics.h"

namespace kukivo {

struct Candy {
    static constexpr int kBurnt = 10;  ///< In both fields, so that it takes no flavour and matches no order.

    int type = 1;     ///< The shape, 1 to 7.
    int flavour = 0;  ///< 1 to 4; 0 until a bottle has been poured over it.

    bool operator==(const Candy&) const = default;
    bool isRaw() const { return flavour == 0; }
    bool isBurnt() const { return type == kBurnt; }
    Picture picture() const;
};

/// A candy (permen) that has been taken from the rack.
class Permen : public Chained<Permen, Sprite> {
public:
    enum class State {
        Lying = 0,  ///< On the grill, or on its way back to it. Only now can it be picked up.
        Held = 1,
        Leaving = 2,  ///< On its way back to the rack, where it vanishes.
    };

    explicit Permen(int type);

    const Candy& dish() const { return candy; }
    /// A burnt candy stays as it is.
    void setFlavour(int flavour);
    /// Stops its burn timer, and its flight if it is caught on the way back.
    void pickUp(Vec2 finger);
    void leaveToBurn(float seconds);

    State state = State::Held;

private:
    /// It becomes burnt (gosong).
    void jadiGosong();

    Candy candy;
};

}  // namespace kukivo
