#pragma once

#include "games/donut/Donut.h"

namespace kukivo {

/// One of the fryer's two moulds (cetakan). Each makes one shape.
class DonutMould : public Chained<DonutMould, Sprite> {
public:
    enum class State { Empty = 0, Raw = 1, Cooked = 2 };

    explicit DonutMould(Donut::Shape shape);

    bool is(State wanted) const { return state == wanted; }
    void become(State newState);

    const Donut::Shape shape;

private:
    State state = State::Empty;
};

}  // namespace kukivo
