#pragma once

#include "games/kitchen/MeasuringGlass.h"
#include "games/pudding/Pudding.h"

namespace kukivo {

/// One of the four moulds. It never leaves the side table: what the finger carries is a copy.
class Mould : public Chained<Mould, Sprite> {
public:
    enum class State { Empty = 0, Filled = 1, Pouring = 2 };

    explicit Mould(int shape);

    State state() const { return state_; }
    void fillFrom(MeasuringGlass& glass, int colour);
    /// Leaves the mould empty, and returns what was in it.
    Pudding takeOut();
    void fill(int colour);

private:
    State state_ = State::Empty;
    Pudding pudding;
    Sprite& overlay;  ///< Fades the jelly in during a pour.
};

}  // namespace kukivo
