/*
 * Tests the daily wheel: taking the free spin, turning the disc by tap or drag, and the payment
 * that follows. The winner is measured from the picture, as the wedge nearest to the pointer, and
 * its index then selects the expected prize from kPrizes. The drawn segment is saved when the disc
 * starts to spin, but coins and the day D are saved only with the result. The tests use that gap
 * to check what leaving early does.
 */
#include <cmath>
#include <set>

#include "support/Shopper.h"

namespace kukivo {
namespace {

constexpr auto kLastSegment = "randomHadiahTerakhir";
// The order is that of kPrizes and of the saved segment numbers, since the same index is used for
// all three.
constexpr std::array kWedges{"Wheel25coins", "WheelZonk1",    "Wheel5Coins1", "Wheel10Coins1",
                             "Wheel5Coins2", "Wheel10Coins2", "Wheel5Coins3", "WheelZonk2"};

Vec2 hub() {
    return framed({512, 384});
}

bool shows(Player& player, std::string_view picture) {
    return player.sees(picture, framedArea({0, 0, 1024, 768}));
}

/// The wedge whose middle is nearest to the pointer's.
int wedgeUnderPointer(Player& player) {
    const auto distance = [&](const char* wedge) {
        const Vec2 gap = player.where(wedge) - player.where("WheelStopper");
        return std::hypot(gap.x, gap.y);
    };
    return int(std::ranges::min_element(kWedges, {}, distance) - kWedges.begin());
}

// The wedges hang on the disc, so its turn is read from the parent of the first one.
float turnOfDisc(Player& player) {
    return player.find(kWedges[0]).at(0).node->parent()->rotation();
}

TEST(Wheel, TheWedgeUnderThePointerPaysAndNeverComesTwiceInARow) {
    Player player;
    std::set<int> met;
    int last = 0;  // So the very first spin cannot win the top prize.
    int coins = 0;
    // Spins until all eight wedges have come up, with 100 days as a limit in case one never does.
    for (int day = 0; met.size() < kWedges.size() && day < 100; ++day) {
        // Clears the day of the last spin, which makes the free spin available again.
        player.store().set("D", 0);
        takeFreeSpin(player);
        day % 2 ? player.tap(hub()) : player.drag(hub() + Vec2{200, 0}, hub() + Vec2{-50, -200});
        // The disc rests by now but nothing has been paid, as the coin check below shows. The
        // result comes within the following 1.2 seconds.
        player.wait(15.9);
        const int wedge = wedgeUnderPointer(player);
        SCOPED_TRACE(kWedges[wedge]);
        // The exchange compares with the previous wedge and remembers this one for the next day.
        EXPECT_NE(wedge, std::exchange(last, wedge));
        met.insert(wedge);
        EXPECT_EQ(player.saved("jumlahKoin"), coins);
        player.events();

        player.wait(1.2);
        const int prize = kPrizes[wedge];
        coins += prize;
        EXPECT_EQ(player.saved("jumlahKoin"), coins);
        EXPECT_NE(player.saved("D"), 0);
        EXPECT_TRUE(player.reads(fmt::format("{:04}", coins)));
        EXPECT_TRUE(player.reads(prize ? std::to_string(prize) : "Oops! Ayo, coba lagi!"));
        EXPECT_TRUE(shows(player, prize ? "CoinsAdded" : "CoinsZong"));
        EXPECT_TRUE(shows(player, prize ? "WheelChara_02" : "WheelChara_03"));
        EXPECT_THAT(player.heard(), ElementsAre("cringresult", prize ? "applause" : "lose"));
    }
    EXPECT_EQ(met.size(), kWedges.size());
}

TEST(Wheel, ADayHasOneSpin) {
    // Outlives both players, so the second one finds the progress the first one saved. The inner
    // block ends the first player before the next day begins.
    const TemporaryFolder data;
    {
        Player player({.data = data.path(), .date = Date{2030, 5, 17}});
        takeFreeSpin(player);
        player.tap(hub());
        player.wait(16.1);

        player.open(ScreenId::Wheel);
        player.wait(1.1);
        EXPECT_TRUE(shows(player, "Warning_ID"));
        EXPECT_FALSE(shows(player, "ButtonFreeSpin"));
        // A mouse can be dragged out of the window, to where the button is parked.
        player.drag(player.where("ButtonHome"), player.where("ButtonFreeSpin"));
        player.wait(0.6);
        player.drag(hub() + Vec2{200, 0}, hub() + Vec2{0, -200});
        player.wait(1);
        EXPECT_EQ(turnOfDisc(player), 0);
    }
    Player nextDay(ScreenId::Wheel, {.data = data.path(), .date = Date{2030, 5, 18}});
    nextDay.wait(1.1);
    EXPECT_TRUE(shows(nextDay, "ButtonFreeSpin"));
}

TEST(Wheel, ASecondTapOnTheLeavingButtonGivesNoSecondSpin) {
    Player player(ScreenId::Wheel);
    player.wait(1.1);
    player.tapOn("ButtonFreeSpin");
    player.wait(0.25);
    player.tapOn("ButtonFreeSpin");
    for (int tap = 0; tap < 30; ++tap) player.tap(hub());
    player.wait(20);

    EXPECT_EQ(std::ranges::count(player.heard(), "cringresult"), 1);
    // The total equals one single prize, that of the saved segment, so none of the extra taps was
    // paid.
    EXPECT_EQ(player.saved("jumlahKoin"), kPrizes[player.saved(kLastSegment)]);
}

TEST(Wheel, TheDiscFollowsTheFingerUntilItSlipsAwayAtTheUpperLeft) {
    Player player(ScreenId::Wheel);
    player.drag(hub(), hub() + Vec2{100, 0});
    EXPECT_EQ(turnOfDisc(player), 0) << "not before the free spin is taken";

    takeFreeSpin(player);
    player.events();
    player.down(hub());
    // The turn is the finger's direction from the hub, clockwise from straight up: (100, 100)
    // gives 45 degrees and (-100, -100) gives 225.
    for (const auto& [reach, turn] : {std::pair{Vec2{100, 100}, 45}, {{100, 0}, 90}, {{-100, -100}, 225}}) {
        player.move(hub() + reach);
        EXPECT_NEAR(turnOfDisc(player), turn, 0.01);
    }
    EXPECT_THAT(player.heard(), ElementsAre("gearwheel1"));
    EXPECT_FALSE(player.store().find(kLastSegment));

    // Entering the upper left quarter lets the disc go while the finger is still down, and the
    // segment is drawn and saved at that moment.
    player.move(hub() + Vec2{-100, 100});
    const int segment = player.saved(kLastSegment);
    EXPECT_NE(segment, 0);
    // The disc is on its own now: further moves and the release must neither turn it nor start
    // another spin.
    player.move(hub() + Vec2{100, 0});
    player.up(hub());
    player.wait(11.8);
    EXPECT_THAT(player.heard(), IsEmpty());
    player.wait(3.3);
    EXPECT_THAT(player.heard(), ElementsAre("gearwheel1"));
    // Ten full turns plus 45 degrees per segment: segment 3 stops at 3600 + 135 = 3735.
    EXPECT_NEAR(turnOfDisc(player), 3600 + 45 * segment, 0.1);
}

TEST(Wheel, LeavingBeforeTheResultPaysNothingAndKeepsTheSpin) {
    Player player;
    for (const double seconds : {3.0, 15.8}) {
        takeFreeSpin(player);
        player.tap(hub());
        player.wait(seconds);
        seconds < 15 ? player.tapOn("ButtonHome") : player.back();
        EXPECT_EQ(player.screen(), "Scene02Menu");
        // Waits longer than a whole spin takes, so a payment still pending from the wheel would
        // show up.
        player.wait(17);
        EXPECT_FALSE(player.store().find("jumlahKoin"));
        EXPECT_FALSE(player.store().find("D"));
        EXPECT_TRUE(player.store().find(kLastSegment));
    }
}

TEST(Wheel, ThePrizeIsWordedInsideTheDialogInBothLanguages) {
    for (const auto& [language, words] :
         {std::pair{kIndonesian, "KOIN BERHASIL DITAMBAHKAN!"}, {kEnglish, "COIN HAS BEEN ADDED!"}}) {
        Player player;
        player.store().set("Bahasa", language);
        // A losing wedge pays nothing and shows other words, so it spins until there are coins.
        // HasFailure ends the loop once an expectation has failed.
        while (player.saved("jumlahKoin") == 0 && !HasFailure()) {
            player.store().set("D", 0);
            takeFreeSpin(player);
            player.tap(hub());
            player.wait(17);
            ASSERT_NE(player.saved("D"), 0);
        }
        const auto shown = player.nodes();
        const auto line = std::ranges::find(shown, words, &Shown::text);
        ASSERT_NE(line, shown.end());
        const Rect inside = Rect::around(player.where("DialogBox"), {780, 500});
        // Tests the right end of the line, where the longer wording would run out of the dialog.
        EXPECT_TRUE(inside.contains({line->box.right(), line->box.y}));
    }
}

}  // namespace
}  // namespace kukivo
