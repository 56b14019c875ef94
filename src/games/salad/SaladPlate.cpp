/*
 * Rebuilds the plate's pictures from the salad's data after each change, so the sprites hold no
 * state of their own.
 */
#include "games/salad/SaladPlate.h"

namespace kukivo {
namespace {

constexpr Vec2 kLeafPlaces[Salad::kLeaves] = {{72, 70}, {112, 70}};

}  // namespace

void SaladPlate::setFruit(Fruit fruit) {
    salad.fruit = fruit;
    redraw();
}

void SaladPlate::addLeaf() {
    salad.leaves = std::min(salad.leaves + 1, Salad::kLeaves);
    redraw();
}

void SaladPlate::dressWith(Bottle& bottle, Dressing dressing) {
    plateEnabled = false;
    // A later squeeze can still be running when the plate is cleared. If it began at count 3 and
    // clear has made that 4, its dressing is kept off the next salad.
    bottle.squeeze(position(), {.height = 100}, [this, dressing, clearedBefore = saladsCleared] {
        if (saladsCleared == clearedBefore) finishAnimasiBotol(dressing);
    });
}

void SaladPlate::finishAnimasiBotol(Dressing dressing) {
    plateEnabled = true;
    salad.dressing = dressing;
    redraw();
}

void SaladPlate::clear() {
    salad = {};
    ++saladsCleared;
    redraw();
}

void SaladPlate::redraw() {
    // Without this, each redraw would stack another set of sprites on the old one.
    removeChildren();
    if (salad.fruit != Fruit::None) add<Sprite>(gfxBuahPotongan(salad.fruit)).at({92, 50});
    for (int leaf = 0; leaf < salad.leaves; ++leaf) add<Sprite>(gfxSelada()).at(kLeafPlaces[leaf]);
    if (salad.dressing != Dressing::None) add<Sprite>(gfxKrim(salad.dressing)).at({92, 70});
}

}  // namespace kukivo
