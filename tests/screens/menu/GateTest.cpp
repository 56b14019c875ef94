/*
 * Plays the gate in front of the settings, where three asked foods must be tapped in order before
 * Open works. Entering reads the questions off the picture names, pick taps the matching buttons,
 * and the tests look at the plates, the Open button and the screen reached.
 */
#include "screens/menu/gate/MoreAppsVar.h"
#include "services/CustomVar.h"
#include "support/Player.h"

namespace kukivo {
namespace {

class Gate : public ::testing::Test {
protected:
    void SetUp() override { enter(); }

    void enter() {
        player.open(ScreenId::Gate);
        player.wait(2.3);
        asked.clear();
        for (const auto& words : player.find("Quest"))
            asked.push_back(words.picture[words.picture.find('_') - 1] - '0');
    }
    void pick(const std::vector<int>& foods) {
        // Food 1 is button A, food 3 button C.
        for (const int food : foods) player.tapOn(fmt::format("ButtonChoose{}", char('A' + food - 1)));
    }
    int foodsOnPlates() {
        // Food on a plate is recognised by its exact height, 397.
        return int(
            std::ranges::count_if(player.nodes(), [](const Shown& shown) { return shown.box.centre().y == 397; }));
    }

    Player player;
    std::vector<int> asked;
};

TEST_F(Gate, TheAskedFoodsInTheirOrderLeadToTheSettings) {
    constexpr std::array kFoods{"/Candy", "/Cupcake", "/Doughnut", "/Frenchfries", "/Tart"};
    bool hasRepeated = false;
    for (int visit = 0; visit < 30; ++visit) {
        player.store().set("Bahasa", visit % 2);
        enter();
        ASSERT_EQ(player.count(visit % 2 ? "_EN" : "_ID"), 5) << "the heading, three questions and Open";
        ASSERT_NE(asked[0], asked[1]);
        // The third question may repeat an earlier one, and within thirty visits it must do so at
        // least once.
        hasRepeated |= asked[2] == asked[0] || asked[2] == asked[1];

        pick(asked);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(player.sees(kFoods[asked[i] - 1], player.find("PanelSoal")[i].box));
        player.tapOn("ButtonOpen2");
        ASSERT_EQ(player.screen(), "Scene04Setting");
    }
    EXPECT_TRUE(hasRepeated);
}

TEST_F(Gate, AWrongRowStaysShutUntilItIsUndone) {
    EXPECT_FALSE(player.sees("ButtonUndo"));
    // The first two foods always differ, so swapping them is always wrong. The fourth tap finds no
    // free plate and adds nothing.
    pick({asked[1], asked[0], asked[2], 1});
    EXPECT_EQ(foodsOnPlates(), 3);
    player.tapOn("ButtonOpen1");
    ASSERT_EQ(player.screen(), "Scene03Persetujuan");

    for (int left = 2; left >= 0; --left) {
        player.tapOn("ButtonUndo");
        EXPECT_EQ(foodsOnPlates(), left);
    }
    EXPECT_FALSE(player.sees("ButtonUndo"));
    pick(asked);
    EXPECT_TRUE(player.sees("ButtonOpen2"));
    player.tapOn("ButtonUndo");
    EXPECT_TRUE(player.sees("ButtonOpen1"));
}

TEST_F(Gate, OpensAPromotedAppOnlyIfThereIsOne) {
    MoreAppsVar::androidPackage = {"com.example.other"};
    CustomVar::selectedApp = 0;
    pick(asked);
    player.tapOn("ButtonOpen");
    EXPECT_THAT(player.events(), Contains("host openOtherApp com.example.other"));
    EXPECT_EQ(player.screen(), "Scene03Persetujuan");

    // The row is still filled correctly, so without a promoted app the same button now opens the
    // settings.
    MoreAppsVar::androidPackage.clear();
    player.tapOn("ButtonOpen");
    EXPECT_EQ(player.screen(), "Scene04Setting");
}

}  // namespace
}  // namespace kukivo
