#include "support/Cook.h"

namespace kukivo {
namespace {

/// Swipes the panorama until the game's stall is in view, and returns whether it has no padlock.
bool walkToStall(Player& player, const std::string& stall) {
    for (int swipe = 0; swipe < 20; ++swipe) {
        const float offCentre = player.where(stall).x - 683;
        if (std::abs(offCentre) > 200) player.drag({700, 760}, {offCentre > 0 ? 450.f : 950.f, 760});
    }
    return !player.sees("Gembok", Rect::around(player.where(stall), {300, 400}));
}

TEST(WholeGame, AFreshSaveIsPlayedByTouchUntilAllNineGamesAreOpenAndWon) {
    Player player;
    ASSERT_TRUE(player.waitUntil([&] { return player.screen() == "Scene02Menu"; }, 20));

    std::vector<int> starsAtFirstWin;
    int customers = 0;
    for (int shift = 0; starsAtFirstWin.size() < 9; ++shift) {
        ASSERT_LT(shift, 41);
        const auto stallOf = [](int game) { return fmt::format("Button{}{}", game, game == 8 ? "DonatItunya" : ""); };
        // The opening, and an unlocking if one is due.
        player.wait(5);

        // The next game if it is open, otherwise the newest one again.
        int game = int(starsAtFirstWin.size()) + 1;
        if (walkToStall(player, stallOf(game))) {
            starsAtFirstWin.push_back(player.saved("TotalBintang"));
        } else {
            walkToStall(player, stallOf(--game));
        }
        player.tapOn(stallOf(game));
        ASSERT_THAT(player.screen(), ::testing::EndsWith(fmt::format("Game{}", game)));

        customers += int(Cook::of(ScreenId(game)).playShift(player).size());
        player.wait(2);
        ASSERT_EQ(player.saved("TotalBintang"), 5 * (shift + 1)) << "game " << game;
        player.tapOn("ButtonHome");
    }
    EXPECT_THAT(starsAtFirstWin, ElementsAre(0, 15, 30, 60, 75, 90, 120, 150, 200));
    EXPECT_EQ(player.saved("jumlahKoin"), 5 * customers);
}

}  // namespace
}  // namespace kukivo
