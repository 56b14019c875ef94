#pragma once

#include "services/Basics.h"

namespace kukivo {

enum class Fruit { None = 0, Kiwi = 1, Strawberry = 2, Melon = 3, Watermelon = 4 };
enum class Dressing { None = 0, Mayonnaise = 1, MilkCream = 2 };

/// Its parts go onto the plate in this order.
struct Salad {
    static constexpr int kLeaves = 2;

    Fruit fruit = Fruit::None;
    int leaves = 0;
    Dressing dressing = Dressing::None;

    bool operator==(const Salad&) const = default;
    bool wantsDressing() const { return leaves == kLeaves && dressing == Dressing::None; }
    bool isComplete() const { return fruit != Fruit::None && leaves == kLeaves && dressing != Dressing::None; }
};

Picture gfxMangkokBuah(Fruit fruit);   ///< The fruit's bowl.
Picture gfxBuahUtuh(Fruit fruit);      ///< The whole fruit.
Picture gfxBuahPotongan(Fruit fruit);  ///< The cut fruit.
Picture gfxBotol(Dressing dressing);   ///< The dressing's bottle.
Picture gfxKrim(Dressing dressing);    ///< The dressing on a salad.
Picture gfxSelada();                   ///< A lettuce leaf.
Picture gfxPiring();                   ///< The plate.

void drawSalad(Node& bubble, const Salad& order);

}  // namespace kukivo
