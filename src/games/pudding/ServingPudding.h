#pragma once

#include "games/kitchen/Utensil.h"
#include "games/pudding/Pudding.h"

namespace kukivo {

/// One pudding, from its plate to a customer or the bin.
class ServingPudding : public Chained<ServingPudding, Sprite> {
public:
    explicit ServingPudding(const Pudding& chilled);

    const Pudding& dish() const { return pudding; }
    /// It cannot be lifted meanwhile. A second bottle may join in, and then has the last word.
    bool isBeingCreamed() const { return beingCreamed; }

    void startAnimasiKrim(Bottle& bottle, int cream);
    void setTopping(int topping);

private:
    void finishAnimasiKrim(int cream);

    Pudding pudding;
    bool beingCreamed = false;
    Sprite& dollop;
    Sprite& fruit;
};

}  // namespace kukivo
