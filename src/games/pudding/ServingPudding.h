#pragma once

#include "games/kitchen/CreamedDish.h"
#include "games/pudding/Pudding.h"

namespace kukivo {

/// One pudding, from its plate to a customer or the bin.
class ServingPudding : public Chained<ServingPudding, CreamedDish> {
public:
    explicit ServingPudding(const Pudding& chilled) : Chained(gfxPuding(chilled), {38, 60}, 110), pudding(chilled) {}

    const Pudding& dish() const { return pudding; }

    void setTopping(int topping) {
        pudding.topping = topping;
        add<Sprite>(gfxTopping(pudding)).at({38, 70}).z(2);
    }

private:
    Picture takeCream(int cream) override {
        pudding.cream = cream;
        return gfxKrim(pudding);
    }

    Pudding pudding;
};

}  // namespace kukivo
