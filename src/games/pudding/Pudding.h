#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Each part counts from 1, or is 0 while it has not been added.
struct Pudding {
    int shape = 0;    ///< Flower, bear, heart, star.
    int colour = 0;   ///< Red, green, yellow.
    int cream = 0;    ///< Chocolate, strawberry, milk.
    int topping = 0;  ///< Kiwi, strawberry.

    bool operator==(const Pudding&) const = default;
};

// How the pictures' names call each choice.
constexpr const char* kShapeNames[] = {"1Bunga", "2Beruang", "3Lope", "4Bintang"};
constexpr const char* kColourNames[] = {"Merah", "Hijau", "Kuning"};
constexpr const char* kCreamNames[] = {"Cuklat", "Stroberi", "Susu"};
constexpr const char* kToppingNames[] = {"Kiwi", "Stroberi"};

/// The pudding's mould (cetakan), which is empty while there is no colour.
Picture gfxCetakan(const Pudding& pudding);
/// The pudding as it comes out of its mould.
Picture gfxPuding(const Pudding& pudding);
Picture gfxKrim(const Pudding& pudding);
Picture gfxTopping(const Pudding& pudding);

void drawPudding(Node& bubble, const Pudding& order);

}  // namespace kukivo
