/*
 * Puts cream and fruit on a pudding as two child sprites. The cream is recorded only when the
 * squeeze ends.
 */
#include "games/pudding/ServingPudding.h"

#include "games/kitchen/Cream.h"

namespace kukivo {

ServingPudding::ServingPudding(const Pudding& chilled)
    : Chained(gfxPuding(chilled)),
      pudding(chilled),
      dollop(add<Sprite>().at({38, 60})),
      fruit(add<Sprite>().at({38, 70})) {}

void ServingPudding::startAnimasiKrim(Bottle& bottle, int cream) {
    beingCreamed = true;
    // The squeeze may outlast the pudding, so the callback keeps a Handle and does nothing once
    // that is empty.
    bottle.squeeze(position(), creamSqueeze(110), [cream, creamed = Handle(*this)] {
        if (creamed) creamed->finishAnimasiKrim(cream);
    });
}

void ServingPudding::finishAnimasiKrim(int cream) {
    beingCreamed = false;
    pudding.cream = cream;
    plopCream(dollop, gfxKrim(pudding));
}

void ServingPudding::setTopping(int topping) {
    pudding.topping = topping;
    fruit.picture(gfxTopping(pudding));
}

}  // namespace kukivo
