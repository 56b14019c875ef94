#pragma once

#include "games/cupcake/Cupcake.h"
#include "games/kitchen/MeasuringGlass.h"

namespace kukivo {

/// One of the three cups on the side table. It is filled there, carried to the oven, and comes back empty.
class BatterCup : public Chained<BatterCup, Utensil> {
public:
    enum class State { Empty = 0, BeingPoured = 1, Filled = 2 };

    BatterCup(int cup, Vec2 home, Node& shadow);

    State state() const { return state_; }
    const Cupcake& dish() const { return cupcake; }
    void fillFrom(MeasuringGlass& glass, int batter);
    void empty();

private:
    State state_ = State::Empty;
    Cupcake cupcake;
    Sprite& filling;
};

}  // namespace kukivo
