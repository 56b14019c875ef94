/*
 * Builds picture names from a Pudding's choices, subtracting 1 because choices count from 1 and
 * the name tables from 0.
 */
#include "games/pudding/Pudding.h"

#include "services/VantoRes.h"

namespace kukivo {

// Shape 2 with colour 3 gives Cetakan2BeruangKuning.png, and with colour 0
// Cetakan2BeruangKosong.png. The shape must be set.
Picture gfxCetakan(const Pudding& pudding) {
    const char* filling = pudding.colour == 0 ? "Kosong" : kColourNames[pudding.colour - 1];
    return art("Scene13Game7/Cetakan{}{}.png", kShapeNames[pudding.shape - 1], filling);
}

// The colour must be set as well, since 0 would index before the table.
Picture gfxPuding(const Pudding& pudding) {
    return art("Scene13Game7/Puding{}{}.png", kShapeNames[pudding.shape - 1], kColourNames[pudding.colour - 1]);
}

Picture gfxKrim(const Pudding& pudding) {
    return art("Scene13Game7/Krim{}.png", kCreamNames[pudding.cream - 1]);
}

Picture gfxTopping(const Pudding& pudding) {
    return art("Scene13Game7/Topping{}.png", kToppingNames[pudding.topping - 1]);
}

void drawPudding(Node& bubble, const Pudding& order) {
    bubble.add<Sprite>(gfxPuding(order)).at({80, 80});
    bubble.add<Sprite>(gfxKrim(order)).at({80, 105});
    bubble.add<Sprite>(gfxTopping(order)).at({80, 120});
}

}  // namespace kukivo
