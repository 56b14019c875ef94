/*
 * Shows a bottle being squeezed over the dish and then the dollop wobbling into place. The flag is
 * raised before the squeeze and drops in its callback, where the subclass records the cream and
 * supplies the picture.
 */
#include "games/kitchen/CreamedDish.h"

namespace kukivo {

CreamedDish::CreamedDish(Picture picture, Vec2 dollopPlace, float squeezeHeight)
    : Chained(std::move(picture)),
      dollop(add<Sprite>().at(dollopPlace).z(1)),
      squeeze{.height = squeezeHeight, .plunge = 90, .rebound = 30, .linger = 0.3f, .shadowDelay = 1.7f} {}

void CreamedDish::startAnimasiKrim(Bottle& bottle, int cream) {
    beingCreamed = true;
    // The callback runs 0.9 s later, so it holds a Handle and checks it instead of relying on
    // this.
    bottle.squeeze(position(), squeeze, [cream, dish = Handle(*this)] {
        if (dish) dish->finishAnimasiKrim(cream);
    });
}

void CreamedDish::finishAnimasiKrim(int cream) {
    beingCreamed = false;
    dollop.picture(takeCream(cream)).scale(0).stopActions();
    dollop.run(sequence(scaleTo(0.15f, 1.3f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)));
}

}  // namespace kukivo
