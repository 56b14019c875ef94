#pragma once

#include <array>

#include "engine/Geometry.h"

namespace kukivo {

/// Counted from a customer's arrival. The order shows one second after it, and its heart is empty when time is up.
struct Patience {
    float annoyedDelay = 30;
    float leaveDelay = 21;

    constexpr float heartDrainTime() const { return annoyedDelay + leaveDelay - 1; }
};

struct ShiftSize {
    int fewest = 15;
    int most = 18;
};

/// What sets one game's frame apart from the others'. Places are in the layout frame; the defaults are what most have.
struct ShopSettings {
    int number;             ///< 1 to 9.
    const char* className;  ///< Also the folder of its pictures.
    const char* view;       ///< The picture of what lies outside the window.
    int themeNumber;
    engine::Vec2 lampKanan;  ///< The right lamp.
    engine::Vec2 lampKiri;   ///< The left lamp.
    float bellX = 512;
    std::array<float, 2> placeX{344, 649};
    std::array<float, 2> bubbleX{250, 771};
    ShiftSize shift;
    Patience patience;
    std::array<int, 5> happyForStar{1, 4, 8, 11, 15};  ///< The happy customers that each further star takes.
    bool snow = false;
    int wallZ = 2;
    int decorationZ = 2;
    int trashZ = 3;
    int heartZ = 5;
    bool resultStopsEffects = true;
    bool interstitialBeforeSilence = false;  ///< The order of two steps of the closing.
    bool notesTheme = false;                 ///< Stores its theme's number in CustomVar::indexGamePlay.

    constexpr int starsFor(int happyCustomers) const {
        return int(std::ranges::upper_bound(happyForStar, happyCustomers) - happyForStar.begin());
    }
};

}  // namespace kukivo
