/*
 * Runs the same checks on each kitchen for which Cook::all() has a cook. The cook knows how to
 * make, serve and clear up in its own game, so the tests deal in orders, coins and pictures. Coins
 * and purchases live in the player's store and outlast a reopened screen, which is why the sums
 * run on from shift to shift.
 */
#include <set>

#include "support/Cook.h"
#include "support/Monkey.h"

namespace kukivo {
namespace {

class EveryKitchen : public ::testing::TestWithParam<Cook> {
protected:
    const Cook& cook = GetParam();
};

TEST_P(EveryKitchen, AShiftPlayedByTouchEarnsFiveStarsAndFiveCoinsACustomer) {
    for (const auto& options :
         {HarnessOptions{.size = {1024, 768}, .country = "Indonesia"}, HarnessOptions{.seed = 2}}) {
        Player player(cook.game, options);
        const auto made = cook.playShift(player);
        // The stars need not be saved yet when playShift returns; they follow within this wait.
        player.wait(2);

        EXPECT_EQ(std::ranges::count(player.heard(), "order"), std::ssize(made));
        EXPECT_EQ(player.saved("jumlahKoin"), 5 * std::ssize(made));
        EXPECT_EQ(player.count("BintangSemerbak"), 5);
        EXPECT_EQ(player.saved("TotalBintang"), 5);
    }
}

TEST_P(EveryKitchen, EveryOrderCanBeMade) {
    Player player;
    std::set<std::vector<std::string>> different;
    int served = 0;
    // Where the orders are too many to meet them all, six shifts meet every item of them.
    for (int shift = 0; shift < (cook.differentOrders > 0 ? 100 : 6); ++shift) {
        player.open(cook.game);
        for (const auto& order : cook.playShift(player)) {
            different.insert(order.pictures);
            ++served;
        }
        ASSERT_EQ(player.saved("jumlahKoin"), 5 * served);
        // Ice cream, with 18 different orders, stops here once the set holds 18; a cook with 0
        // plays its six shifts and passes below.
        if (std::ssize(different) == cook.differentOrders) return;
    }
    EXPECT_EQ(cook.differentOrders, 0) << "met only " << different.size();
}

TEST_P(EveryKitchen, ShowsWhatWasBought) {
    Player player(cook.game);
    EXPECT_EQ(player.count("Default.png"), 3);
    EXPECT_TRUE(player.sees("AIdle"));

    for (const char* key : {"KLININGAN_GAME", "LAMPU_GAME"})
        player.store().set(key + std::to_string(int(cook.game)), true);
    for (int child = 1; child <= 6; ++child) player.store().set("DRESS" + std::to_string(child), true);
    player.store().set("trash_active", 1 + int(cook.game));
    player.open(cook.game);
    EXPECT_EQ(player.count("Purchased.png"), 3);
    EXPECT_TRUE(player.sees("BIdle"));
    EXPECT_TRUE(player.sees(fmt::format("Trash{}_01", 1 + int(cook.game))));
}

TEST_P(EveryKitchen, StillWorksAfterRoughPlay) {
    constexpr double kBout = 30;
    Player player(cook.game, {.country = "Indonesia"});
    for (uint32_t bout = 0; bout * kBout < Monkey::roundLength(); ++bout) {
        SCOPED_TRACE(fmt::format("bout {}", bout));
        player.open(cook.game);
        Monkey(player, bout).play(cook.game, kBout);
        player.wait(2);
        cook.clearUp(player);

        const auto hasJustOrdered = [&, before = player.count("BalonKata")]() mutable {
            // True only when bubbles have been added since the last call: 1 then 2 counts, while 2
            // then 1 does not but lets the next 2 count. A fresh order leaves the cook its full
            // waiting time.
            return std::exchange(before, player.count("BalonKata")) < player.count("BalonKata");
        };
        player.waitUntil(hasJustOrdered, 90);
        const auto order = nextOrder(player, true);
        ASSERT_TRUE(order);
        const int coins = player.saved("jumlahKoin");
        cook.serve(player, *order);
        player.wait(1);
        ASSERT_EQ(player.saved("jumlahKoin"), coins + 5);
    }
}

// GoogleTest evaluates this list when it is initialised in main, after the namespace-scope cooks
// linked into the program have been constructed.
INSTANTIATE_TEST_SUITE_P(, EveryKitchen, ::testing::ValuesIn(Cook::all()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kukivo
