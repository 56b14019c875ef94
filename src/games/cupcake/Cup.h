#pragma once

#include "games/cupcake/Cupcake.h"
#include "games/kitchen/CreamedDish.h"

namespace kukivo {

/// One cupcake, from the oven over its serving slot to a customer or the bin.
class Cup : public Chained<Cup, CreamedDish> {
public:
    /// With raw batter in it.
    explicit Cup(const Cupcake& poured);

    const Cupcake& dish() const { return cupcake; }
    /// Takes three seconds.
    void rise();
    void setTopping(int topping);

private:
    Picture takeCream(int cream) override;

    Cupcake cupcake;
    Sprite& cake;
};

}  // namespace kukivo
