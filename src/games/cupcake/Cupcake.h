#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Each part is 1 to 3, as its sources stand from left to right, or 0 while it has not been added.
struct Cupcake {
    int cup = 0;      ///< Striped, dotted, zigzag.
    int batter = 0;   ///< Strawberry, chocolate, vanilla.
    int cream = 0;    ///< Vanilla, strawberry, chocolate.
    int topping = 0;  ///< Cherry, sprinkles, fruit.

    bool operator==(const Cupcake&) const = default;
};

/// Where the batter lies in a cup's own space.
constexpr Vec2 kBatterInCup{38, 45};
/// A cherry sits on the tip of the cream; sprinkles and fruit lie lower.
constexpr float posYTopping[] = {55, 39, 39};

Picture gfxCup(int cup);
/// The raw filling (isi) of a cup; batter 0 is the bare inside.
Picture gfxCupIsi(int batter);
/// The four frames in which the batter (adonan) rises into a cake.
std::vector<Picture> gfxAdonan(int batter);
Picture gfxKrim(int cream);
Picture gfxTopping(int topping);

void drawCupcake(Node& bubble, const Cupcake& order);

}  // namespace kukivo
