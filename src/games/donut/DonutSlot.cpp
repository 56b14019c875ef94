/*
 * Shows a donut as three layers that are redrawn together from one record, so changing the sauce
 * keeps shape and topping.
 */
#include "games/donut/DonutSlot.h"

namespace kukivo {

DonutSlot::DonutSlot(Vec2 home)
    : home(home), sauceLayer(add<Sprite>().at({37, 26})), toppingLayer(add<Sprite>().at({37, 31})) {
    clear();
}

void DonutSlot::lay(const Donut& newDonut) {
    donut = newDonut;
    picture(gfxDonat(donut.shape)).show();
    sauceLayer.picture(gfxSaus(donut.shape, donut.sauce));
    toppingLayer.picture(gfxTopping(donut.shape, donut.topping));
}

}  // namespace kukivo
