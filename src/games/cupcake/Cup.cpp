/*
 * Makes a cupcake out of a poured cup, and updates its record along with its picture as cream and
 * topping are added.
 */
#include "games/cupcake/Cup.h"

namespace kukivo {

Cup::Cup(const Cupcake& poured)
    : Chained(gfxCup(poured.cup), {38, 65}, 130),
      cupcake(poured),
      cake(add<Sprite>(gfxCupIsi(poured.batter)).at(kBatterInCup)) {}

void Cup::rise() {
    const auto frames = gfxAdonan(cupcake.batter);
    cake.picture(frames.front()).run(animate(frames, 1));
}

Picture Cup::takeCream(int cream) {
    cupcake.cream = cream;
    return gfxKrim(cream);
}

void Cup::setTopping(int topping) {
    cupcake.topping = topping;
    // A cherry lands at 55 + 35 = 90, the lower toppings at 74.
    add<Sprite>(gfxTopping(topping)).at({38, posYTopping[topping - 1] + 35}).z(2);
}

}  // namespace kukivo
