#include "games/cupcake/Cup.h"

#include "games/kitchen/Cream.h"

namespace kukivo {

Cup::Cup(const Cupcake& poured)
    : Chained(gfxCup(poured.cup)),
      cupcake(poured),
      cake(add<Sprite>(gfxCupIsi(poured.batter)).at(kBatterInCup)),
      dollop(add<Sprite>().at({38, 65})),
      garnish(add<Sprite>()) {}

void Cup::rise() {
    const auto frames = gfxAdonan(cupcake.batter);
    cake.picture(frames.front()).run(animate(frames, 1));
}

void Cup::startAnimasiKrim(Bottle& bottle, int cream) {
    beingCreamed = true;
    bottle.squeeze(position(), creamSqueeze(130), [cream, creamed = Handle(*this)] {
        if (creamed) creamed->finishAnimasiKrim(cream);
    });
}

void Cup::finishAnimasiKrim(int cream) {
    beingCreamed = false;
    cupcake.cream = cream;
    plopCream(dollop, gfxKrim(cream));
}

void Cup::setTopping(int topping) {
    cupcake.topping = topping;
    garnish.picture(gfxTopping(topping)).at({38, posYTopping[topping - 1] + 35});
}

}  // namespace kukivo
