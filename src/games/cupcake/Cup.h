#pragma once

#include "games/cupcake/Cupcake.h"
#include "games/kitchen/Utensil.h"

namespace kukivo {

/// One cupcake, from the oven over its serving slot to a customer or the bin.
class Cup : public Chained<Cup, Sprite> {
public:
    /// With raw batter in it.
    explicit Cup(const Cupcake& poured);

    const Cupcake& dish() const { return cupcake; }
    /// While its cream is being squeezed it cannot be lifted, creamed again or topped.
    bool isBeingCreamed() const { return beingCreamed; }

    /// Takes three seconds.
    void rise();
    void startAnimasiKrim(Bottle& bottle, int cream);
    void setTopping(int topping);

private:
    void finishAnimasiKrim(int cream);

    Cupcake cupcake;
    bool beingCreamed = false;
    Sprite& cake;
    Sprite& dollop;
    Sprite& garnish;
};

}  // namespace kukivo
