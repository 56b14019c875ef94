#pragma once

#include "games/cupcake/Cup.h"

namespace kukivo {

/// Bakes one cup at a time, in three seconds from a tap.
class Oven {
public:
    enum class State { Empty = 0, Loaded = 1, Baking = 2, Baked = 3 };

    explicit Oven(Node& layer);

    State state() const { return state_; }
    Rect box() const { return body.box(); }
    /// Only while the oven is not empty. The cup is the layer's child, and stays the oven's while it is dragged.
    Cup& cup() const { return *ovenCup; }

    void load(const Cupcake& poured);
    void bake();
    void putCupBack();
    /// Lets go of the cup for good.
    Cup& unload();

private:
    void ovenFinish();

    Node& layer;
    State state_ = State::Empty;
    Sprite& body;
    Sprite& heat;
    Sprite& door;
    Sprite& doneMark;
    Cup* ovenCup = nullptr;
};

}  // namespace kukivo
