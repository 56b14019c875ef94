/*
 * Checks the rules of a shift with the ice-cream shop as the example: how long customers wait, how
 * they take a wrong dish, when coins and stars are saved and how the screen changes with the
 * country. The Kitchen fixture pairs a player with the ice-cream cook, so a test can have a dish
 * made and watch the customer's side. Timed rules are pinned by two looks, one just before the
 * moment and one just after it. heard() and events() empty the record they return, so a bare
 * events() call throws earlier sounds away.
 */
#include "games/kitchen/ShopSettings.h"
#include "services/VantoAudio.h"
#include "support/Cook.h"

namespace kukivo {
namespace {

using ::testing::StartsWith;

/// The shared kitchen, as the ice-cream shop runs it: annoyed after 20 s, gone after 31.
class Kitchen : public ::testing::Test {
protected:
    // value() throws when no order is there, which fails the test at once.
    void serveOne() { cook.serve(player, nextOrder(player).value()); }

    // Takes the order by value, so the caller's copy stays right. The topping has to be the last
    // picture: Topping1 becomes Topping2, and 2 or 3 becomes 1, leaving container and flavour
    // correct.
    Vec2 makeWrongDishFor(SeenOrder order) {
        order.pictures.back() = order.shows("Topping1") ? "Topping2" : "Topping1";
        return cook.make(player, order);
    }

    bool leftCustomerIs(std::string_view mood) { return player.sees(mood, framedArea({300, 0, 100, 400})); }

    const Cook& cook = Cook::of(ScreenId::IceCream);
    Player player{ScreenId::IceCream};
};

TEST(StarRule, CountsHappyCustomers) {
    // The pairs stand on both sides of each step: 3 happy customers give 1 star and 4 give 2. The
    // steps lie at 1, 4, 8, 11 and 15.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {3, 1},  {4, 2},  {7, 2}, {8, 3},
                                         {10, 3}, {11, 4}, {14, 4}, {15, 5}, {18, 5}};
    for (const auto& [happy, stars] : cases) EXPECT_EQ(ShopSettings().starsFor(happy), stars) << happy;
}

TEST_F(Kitchen, AWaitingCustomerGrowsAnnoyedLeavesAndIsFollowed) {
    player.wait(19.9);
    EXPECT_TRUE(leftCustomerIs("Idle"));
    player.events();
    player.wait(0.2);
    EXPECT_TRUE(leftCustomerIs("Sebal"));
    EXPECT_THAT(player.heard(), ElementsAre(StartsWith("marah")));
    // 20.1 + 10.8 = 30.9 s, just before the customer leaves; 0.2 s later the place is empty, and
    // the next order comes about 2 s after that.
    player.wait(10.8);
    EXPECT_TRUE(orderAt(player, 0));
    player.events();
    player.wait(0.2);
    EXPECT_FALSE(orderAt(player, 0));
    player.wait(1.8);
    EXPECT_THAT(player.heard(), IsEmpty());
    player.wait(0.2);
    EXPECT_THAT(player.heard(), ElementsAre("order"));
}

TEST_F(Kitchen, AShiftLeftAloneEndsWithNoStarsAndNeverShowsTwins) {
    const auto isOver = [this] {
        const auto children = player.find("Chara/");
        if (children.size() == 2) {
            // Twelve characters reach past the folder name; pictures that differ only further
            // along count as the same child.
            EXPECT_NE(children[0].picture.substr(0, 12), children[1].picture.substr(0, 12));
        }
        // The shift is far longer than the 15 s allowed below, so this wait must carry the time
        // forward from check to check.
        player.wait(0.5);
        return player.sees("PanelResult");
    };
    ASSERT_TRUE(player.waitUntil(isOver, 15));
    player.wait(2);
    const auto heard = player.heard();
    EXPECT_THAT(std::ranges::count(heard, "order"), ::testing::AllOf(::testing::Ge(15), ::testing::Le(18)));
    EXPECT_EQ(heard.back(), "lose");
    EXPECT_TRUE(player.sees("Result0TryAgain_ID"));
    EXPECT_EQ(player.count("BintangRedup"), 5);
    EXPECT_EQ(player.saved("TotalBintang") + player.saved("jumlahKoin"), 0);

    player.drag(player.where("Wadah1a"), framed({797, 250}));
    EXPECT_THAT(player.heard(), IsEmpty()) << "the stations are frozen";
    player.tapOn("ButtonRestart");
    player.wait(1.1);
    EXPECT_FALSE(player.sees("PanelResult"));
    EXPECT_TRUE(orderAt(player, 0));
}

TEST_F(Kitchen, AWrongDishAngersForAMomentAndComesBack) {
    const auto order = nextOrder(player).value();
    const Vec2 dish = makeWrongDishFor(order);
    player.events();
    player.drag(dish, order.customer);
    EXPECT_THAT(player.heard(), ElementsAre(StartsWith("marah"), "bendabalik"));
    EXPECT_FALSE(orderAt(player, 0)) << "the order blinks";
    player.wait(0.5);
    player.drag(dish, order.customer);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik")) << "an angry customer is offered nothing";
    player.wait(0.5);
    EXPECT_TRUE(leftCustomerIs("Idle"));

    // Together with the cooking, the waits so far come to about 15 s, short of the 20 s at which
    // an undisturbed customer gets annoyed.
    player.wait(11);
    player.drag(dish, order.customer);
    player.events();
    player.wait(1);
    EXPECT_TRUE(leftCustomerIs("Sebal")) << "less than half a heart was left";
    EXPECT_THAT(player.heard(), IsEmpty());

    player.down(dish);
    player.move(trashOf(player));
    EXPECT_TRUE(player.sees("Trash1_02"));
    player.up(trashOf(player));
    EXPECT_TRUE(player.sees("Trash1_01"));
    EXPECT_THAT(player.heard(), ElementsAre("trash"));
    EXPECT_EQ(player.saved("jumlahKoin"), 0);
}

TEST_F(Kitchen, ACoinIsSavedWhenItArrives) {
    serveOne();
    player.wait(0.85);
    EXPECT_EQ(player.saved("jumlahKoin"), 0);
    player.wait(0.05);
    EXPECT_EQ(player.saved("jumlahKoin"), 5);
    EXPECT_TRUE(player.reads("0005"));
}

TEST(Earnings, WhatIsOwedIsSavedExactlyOnceHoweverTheChildLeaves) {
    const std::function<void(Player&)> waysOut[] = {
        [](Player& player) { player.back(); },
        [](Player& player) { player.background(); },
        [](Player& player) { player.engine().quit(); },
    };
    const Cook& cook = Cook::of(ScreenId::IceCream);
    for (const auto& leave : waysOut) {
        for (const std::string key : {"jumlahKoin", "TotalBintang"}) {
            Player player(ScreenId::IceCream);
            // Both arms of ?: must be void, hence the cast. One dish earns 5 coins and a full
            // shift 5 stars, so both keys end at 5.
            key == "jumlahKoin" ? cook.serve(player, nextOrder(player).value()) : void(cook.playShift(player));
            ASSERT_EQ(player.saved(key), 0);
            leave(player);
            EXPECT_EQ(player.saved(key), 5) << key;
            // Coming back and leaving again gives the game a second chance to pay, and the sum
            // must not grow.
            player.foreground();
            player.wait(3);
            player.back();
            EXPECT_EQ(player.saved(key), 5) << key;
        }
    }
}

TEST_F(Kitchen, TheShiftDoesNotEndWhileItsLastCustomerIsRising) {
    // Left alone, the right-hand customer goes 1 s after the left-hand one. Serving the first one a moment before its
    // time is up shifts the left place, so that from then on its customer rises just as the other goes.
    int risenAsTheOtherWent = 0;
    for (int shift = 0; shift < 6; ++shift) {
        player.open(ScreenId::IceCream);
        const auto order = nextOrder(player).value();
        const Vec2 dish = cook.make(player, order);
        player.wait(24.7);
        player.drag(dish, order.customer);
        player.waitUntil(
            [&, before = 2]() mutable {
                const int now = player.count("Chara/");
                // Counts the checks at which two customers have become one and the one left shows
                // no order yet, which means it is still rising.
                risenAsTheOtherWent += std::exchange(before, now) > now && now == 1 && !player.sees("BalonKata");
                player.wait(0.1);
                return player.sees("PanelResult");
            },
            60);
        EXPECT_TRUE(player.sees("PanelResult"));
        EXPECT_FALSE(player.sees("Chara/"));
    }
    // Without this the test could pass although the situation never came up.
    EXPECT_GT(risenAsTheOtherWent, 0);
}

TEST_F(Kitchen, GoingHomeChangesTheMusicOnlyDuringPlayAndAsksForAnInterstitial) {
    player.events();
    player.back();
    EXPECT_THAT(player.events(), ::testing::IsSupersetOf({"music sfx/theme.ogg", "host showInterstitialAds false"}));

    player.open(ScreenId::IceCream);
    cook.playShift(player);
    player.wait(1.5);
    EXPECT_THAT(player.events(), ::testing::IsSupersetOf({"music sfx/theme.ogg", "sound sfx/applause.ogg"}));
    player.tapOn("ButtonHome");
    EXPECT_EQ(player.screen(), "Scene02Menu");
    // The theme has already started with the result, so going home must not start it again.
    EXPECT_THAT(player.events(), Not(Contains(StartsWith("music"))));
    EXPECT_TRUE(VantoAudio::isBackgroundMusicPlaying());
}

TEST(AdBranch, IndonesiaGetsThePosterAndEveryoneElseTheBanner) {
    for (const bool inIndonesia : {true, false}) {
        Player player(ScreenId::IceCream, {.country = inIndonesia ? "Indonesia" : "Peru"});
        player.wait(1);
        EXPECT_EQ(player.sees("PosterIklan"), inIndonesia);
        EXPECT_EQ(std::ranges::count(player.events(), "host changeBannerToTop"), inIndonesia ? 0 : 1);
        EXPECT_EQ(player.where("ButtonHome").y, inIndonesia ? 705 : 585);
        EXPECT_EQ(player.where("PanelAddCoin").y, inIndonesia ? 725 : 605);
    }
}

TEST(AdBranch, TheLoweredStarsNeverHideAnOrderAndComeForwardForTheResult) {
    Player player(ScreenId::IceCream, {.size = {1024, 768}});
    const auto starsAreInFrontOf = [&](const char* picture) {
        // nodes() lists pictures from back to front, so a later position means further in front.
        // Both searches need this one list, as iterators from two lists cannot be compared.
        const auto shown = player.nodes();
        return std::ranges::find(shown, "PanelBintang.png", &Shown::picture) >
               std::ranges::find(shown, picture, &Shown::picture);
    };
    player.wait(3);
    EXPECT_TRUE(starsAreInFrontOf("Scene07Game1/Background2.png"));
    EXPECT_FALSE(starsAreInFrontOf("BalonKata2.png"));
    player.wait(400);
    EXPECT_TRUE(starsAreInFrontOf("Trash/Trash1_01.png"));
}

TEST_F(Kitchen, AnUnknownBinDesignLooksLikeTheFirst) {
    for (const int design : {0, 11, -3}) {
        player.store().set("trash_active", design);
        player.open(ScreenId::IceCream);
        EXPECT_TRUE(player.sees("Trash1_01"));
    }
}

}  // namespace
}  // namespace kukivo
