#pragma once

#include "services/Basics.h"

namespace kukivo {

struct Donut {
    enum class Shape { Ring = 1, Solid = 2 };
    enum class Sauce { None = 0, Chocolate, Peanut, Melon, Strawberry, Milk };
    enum class Topping { None = 0, Peanut, Cheese, ChocolateSprinkles, RainbowSprinkles };

    Shape shape = Shape::Ring;
    Sauce sauce = Sauce::None;
    Topping topping = Topping::None;

    bool operator==(const Donut&) const = default;
};

// What the pictures call them.
const char* nameOf(Donut::Shape shape);
const char* nameOf(Donut::Sauce sauce);
const char* nameOf(Donut::Topping topping);

Picture gfxDonat(Donut::Shape shape);
/// Null for no sauce (saus).
Picture gfxSaus(Donut::Shape shape, Donut::Sauce sauce);
/// Null for no topping.
Picture gfxTopping(Donut::Shape shape, Donut::Topping topping);

void drawDonut(Node& bubble, const Donut& order);

}  // namespace kukivo
