#pragma once

#include "games/kitchen/Utensil.h"

namespace kukivo {

/// A dish on a serving slot that gets a dollop of cream (krim) from a bottle.
class CreamedDish : public Chained<CreamedDish, Sprite> {
public:
    /// From the start of a squeeze until its cream lands, 0.9 s later.
    bool isBeingCreamed() const { return beingCreamed; }
    /// If the dish is gone by the time the cream lands, the bottle just goes home.
    void startAnimasiKrim(Bottle& bottle, int cream);

protected:
    /// The dollop is a child at z 1. A bottle starts `squeezeHeight` above the dish.
    CreamedDish(Picture picture, Vec2 dollopPlace, float squeezeHeight);

    /// Notes the cream in the dish's record, and returns its picture.
    virtual Picture takeCream(int cream) = 0;

private:
    void finishAnimasiKrim(int cream);

    Sprite& dollop;
    Squeeze squeeze;
    bool beingCreamed = false;
};

}  // namespace kukivo
