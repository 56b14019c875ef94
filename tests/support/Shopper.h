#pragma once

#include "support/Player.h"

namespace kukivo {

/// A store item as a child finds it, and what buying it has to save besides its state.
struct Ware {
    std::string picture;
    std::string tab;
    bool isOnSecondPage = false;
    int price = 0;
    std::string flag;  ///< The key that it sets, if any.
    int bin = 0;       ///< Its design, if it is a bin.
};

/// All 38, by index.
const std::vector<Ware>& wares();

/// On the store's screen: turns to the item, taps it, and waits until a dialog would have come to rest.
void choose(Player& player, const Ware& ware);
/// Chooses it, says yes, and waits until the dialog has gone.
void buy(Player& player, const Ware& ware);

/// Opens the wheel's screen and takes the free spin, up to the moment when the wheel can be turned.
void takeFreeSpin(Player& player);
/// What each segment of the wheel pays.
inline constexpr std::array kPrizes{250, 0, 50, 100, 50, 100, 50, 0};

}  // namespace kukivo
