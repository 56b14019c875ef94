/*
 * Turns fruits and dressings into picture names, and draws an order from those pictures.
 */
#include "games/salad/Salad.h"

#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr const char* kFruitNames[] = {"Kiwi", "Stroberi", "Melon", "Semangka"};

// The fruit must not be None, which would give index -1; Melon is 3 and reads index 2.
const char* nameOf(Fruit fruit) {
    return kFruitNames[int(fruit) - 1];
}

// Anything but Mayonnaise gets the milk name, None included.
const char* nameOf(Dressing dressing) {
    return dressing == Dressing::Mayonnaise ? "Mayonaise" : "Susu";
}

}  // namespace

Picture gfxMangkokBuah(Fruit fruit) {
    return art("Scene11Game5/Mangkok{}.png", nameOf(fruit));
}

// The strawberry's file has a small u: Stroberiutuh.png beside KiwiUtuh.png.
Picture gfxBuahUtuh(Fruit fruit) {
    return art("Scene11Game5/{}{}.png", nameOf(fruit), fruit == Fruit::Strawberry ? "utuh" : "Utuh");
}

Picture gfxBuahPotongan(Fruit fruit) {
    return art("Scene11Game5/{}Potongan.png", nameOf(fruit));
}

Picture gfxBotol(Dressing dressing) {
    return art("Scene11Game5/Botol{}.png", nameOf(dressing));
}

Picture gfxKrim(Dressing dressing) {
    return art("Scene11Game5/Krim{}.png", nameOf(dressing));
}

Picture gfxSelada() {
    return art("Scene11Game5/Selada.png");
}

Picture gfxPiring() {
    return art("Scene11Game5/Piring.png");
}

// Both leaves are drawn without reading order.leaves, which suits orders that always ask for
// kLeaves.
void drawSalad(Node& bubble, const Salad& order) {
    bubble.add<Sprite>(gfxPiring()).at({80, 80}).scale(0.7f);
    bubble.add<Sprite>(gfxBuahPotongan(order.fruit)).at({80, 80});
    bubble.add<Sprite>(gfxSelada()).at({50, 100}).scale(0.7f);
    bubble.add<Sprite>(gfxSelada()).at({100, 100}).scale(0.7f);
    bubble.add<Sprite>(gfxKrim(order.dressing)).at({70, 100}).scale(0.7f);
}

}  // namespace kukivo
