#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace kukivo {

enum class ItemState { NotOwned = 0, Owned = 1, InUse = 2 };

/// The saved progress, and the values that screens share. Every change is written to the store at once.
class CustomVar {
public:
    static constexpr int kStoreItems = 38;

    static constexpr int tambahanKoin = 5;  ///< Coins paid for a right dish.
    /// Stars needed for games 1 to 9.
    static constexpr std::array aryPoinMustGet{0, 15, 30, 60, 75, 90, 120, 150, 200};
    /// The price of each store item.
    static constexpr std::array<int, kStoreItems> jumlahKoinPurchase{
        100, 110, 120, 130, 150,                      // menu scenery
        50,  100, 150, 200, 250, 150, 200, 300, 350,  // bells
        50,  100, 150, 200, 250, 150, 200, 300, 350,  // bins
        50,  100, 150, 200, 250, 150, 200, 300, 350,  // lamps
        50,  100, 250, 50,  150, 300,                 // outfits
    };
    /// Row n - 1 holds the places of n result stars, in the layout frame.
    static constexpr auto posStar = [] {
        std::array<std::array<engine::Vec2, 5>, 5> rows{};
        for (int row = 0; row < 5; ++row) {
            for (int i = 0; i <= row; ++i) rows[row][i] = {float(512 - 50 * row + 100 * i), 384};
        }
        return rows;
    }();

    static int jumlahKoin;  ///< The coin balance.
    static std::array<ItemState, kStoreItems> statusPurchase;
    static int randomHadiahTerakhir;  ///< The wheel's segment at the last spin.
    static bool firstTitle;           ///< The daily spin is offered only while this is set.
    static bool _isIndonesia;         ///< Games show their own ad panel instead of the banner.
    static bool testMode;
    static bool fromMenu;
    static int selectedApp;
    static int indexGamePlay;

    /// Gives the values above what they have when the program starts.
    static void reset();

    // The keys of bought decorations: a child's outfit (1 to 6), a game's bell and a game's lamps (1 to 9).
    static std::string DRESS(int child);
    static std::string KLININGAN_GAME(int game);
    static std::string LAMPU_GAME(int game);
    static bool isPurchased(const std::string& key);
    static void setPurchased(const std::string& key);

    static void loadCoins();
    /// Changes the balance, by a negative amount when paying, and saves it.
    static void addCoins(int amount);
    /// A state that was never saved keeps its value.
    static void loadStatusPurchase();
    static void saveStatusPurchase();
    static void loadTestMode();
    static void setTestMode(bool on);
    static void loadRandomHadiahTerakhir();
    static void setRandomHadiahTerakhir(int segment);

    static int getTrashActive();
    static void setTrashActive(int design);
    static int getStarPoin();  ///< All stars earned.
    static void setStarPoin(int total);
    static int getBahasa();  ///< The language: 0 Indonesian, 1 English.
    static void setBahasa(int language);
    /// By a game's index, which is its number less 1.
    static bool getStatusUnlock(int index);
    static void setStatusUnlock(int index);
    /// Whether today's free spin is still there.
    static bool isDailyBonus();
    static void takeDailyBonus();
    /// True the first time it is ever called.
    static bool takeFirstStart();

    /// Of what `writes` saves, a kill leaves all or nothing.
    static void atomically(const std::function<void()>& writes);
};

}  // namespace kukivo
