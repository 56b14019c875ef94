/*
 * Works the candy grill with drags and waits, and checks the pictures, the sounds and above all
 * the timing of burning and pouring. make lays the ordered candy on the grill, flavours it there
 * and returns the point to pick it up from. It counts on an empty grill, because it pours over
 * slot 0 and the grill fills from the left; clearUp restores that state for the next order.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

// Types count from 1, so the rack runs from 295 for type 1 to 727 for type 7.
Vec2 inRack(int type) {
    return framed({223.f + 72 * type, 88});
}

// Slots count from 0 and lie at 412, 512 and 612.
Vec2 onGrill(int slot) {
    return framed({412.f + 100 * slot, 221});
}

Vec2 nowhere() {
    return framed({512, 600});
}

Rect slotArea(int slot) {
    return Rect::around(onGrill(slot), {2, 2});
}

/// Always over the last slot: where it lands is the grill's choice.
void grill(Player& player, int type) {
    player.drag(inRack(type), onGrill(2));
}

void pour(Player& player, int flavour, int slot) {
    // The bottle is let go 90 above the slot, not on the candy itself.
    player.drag(player.where(fmt::format("BotolRasa{}", flavour)), onGrill(slot) + Vec2{0, 90});
}

Vec2 make(Player& player, const SeenOrder& order) {
    const int type = order.numberAfter("Permen");
    grill(player, type);
    // A picture such as "Permen24" holds the type, 2, and then the flavour, 4. The second search
    // therefore includes the type that was just found.
    pour(player, order.numberAfter(fmt::format("Permen{}", type)), 0);
    // No touch is taken during a pour, so the candy could not be picked up earlier.
    player.wait(1.4);
    return onGrill(0);
}

void clearUp(Player& player) {
    // Lets a pour come to its end first, as the drags below would be ignored until then.
    player.wait(1.5);
    // Two candies can come to lie on one slot.
    for (int round = 0; round < 4; ++round) {
        for (int slot = 0; slot < 3; ++slot) player.drag(onGrill(slot), trashOf(player));
    }
    // And one that was caught in flight can lie anywhere, also over a bottle.
    for (const auto& candy : player.find("Permen")) {
        const Vec2 place = candy.box.centre();
        // The height leaves out the candies in the rack, and the limit on x those further right,
        // where the slots are.
        if (place.y > 170 && place.x < framed({350, 0}).x) player.drag(place, trashOf(player));
    }
    player.wait(0.5);
}

const HiredCook kCook({ScreenId::Candy, "Candy", make, clearUp, 7 * 4});

class CandyGrill : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    /// Checks that the candy on the slot burns that many seconds from now, to a tenth.
    void expectBurnsIn(double seconds, int slot) {
        // For 20 seconds it looks at 19.9 and again at 20.1, so the call itself takes a tenth
        // longer than the given time.
        player.wait(seconds - 0.1);
        EXPECT_FALSE(player.sees("Gosong", slotArea(slot)));
        player.wait(0.2);
        EXPECT_TRUE(player.sees("Gosong", slotArea(slot)));
    }

    Player player{ScreenId::Candy};
};

TEST_F(CandyGrill, TheGrillFillsFromTheLeftAndAFourthCandyGoesBackToTheRack) {
    for (const int type : {5, 6, 7, 1}) grill(player, type);
    EXPECT_THAT(player.heard(), ElementsAre("pemanggang", "bendabalik"));
    EXPECT_TRUE(player.sees("Permen50", slotArea(0)));
    EXPECT_TRUE(player.sees("Permen60", slotArea(1)));
    EXPECT_TRUE(player.sees("Permen70", slotArea(2)));
    // One is the candy in the rack, the other the refused one on its way back. Half a second later
    // they are one again.
    EXPECT_EQ(player.count("Permen10"), 2);
    player.wait(0.5);
    EXPECT_EQ(player.count("Permen10"), 1);
}

TEST_F(CandyGrill, ACandyBurnsTwentySecondsAfterItWasLastLaidOnTheGrill) {
    grill(player, 3);
    player.wait(15);
    player.down(onGrill(0));
    // With the 15 seconds before, the candy is now 25 seconds old and would have burnt if its time
    // ran on from the first laying.
    player.wait(10);
    player.up(onGrill(0));
    expectBurnsIn(20, 0);
    EXPECT_TRUE(player.sees("PermenGosong3"));
}

TEST_F(CandyGrill, AfterAFailedMoveItBurnsInFourSecondsAndThenAngersTheCustomer) {
    const auto order = *orderAt(player, 0);
    grill(player, order.numberAfter("Permen"));
    player.events();
    player.drag(onGrill(0), order.customer);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik")) << "a raw candy is not offered";
    expectBurnsIn(4, 0);

    player.events();
    player.drag(onGrill(0), order.customer);
    EXPECT_THAT(player.heard(), ElementsAre(HasSubstr("marah"), "bendabalik"));
    player.wait(5);
    EXPECT_TRUE(player.sees(fmt::format("PermenGosong{}", order.numberAfter("Permen")), slotArea(0)));
}

TEST_F(CandyGrill, ACandyCanBeHandedToTheCustomersMouthWithoutTheGrillCatchingIt) {
    const auto order = *orderAt(player, 1);
    // The drop point is 37 to the right of the last slot and 119 above it, close enough for the
    // grill to be a rival for the candy.
    player.drag(make(player, order), framed({649, 340}));
    EXPECT_THAT(player.heard(), Contains("koin_masuk"));
}

TEST_F(CandyGrill, APourFlavoursARawCandyOnceAndNoTouchIsTakenMeanwhile) {
    grill(player, 1);
    grill(player, 2);
    player.events();
    pour(player, 4, 1);
    // This drag falls into the pour and must do nothing, which is why "topping" is the one sound
    // expected below.
    player.drag(onGrill(0), trashOf(player));
    player.wait(0.7);
    EXPECT_TRUE(player.sees("Permen20", slotArea(1)));
    player.wait(0.2);
    EXPECT_TRUE(player.sees("Permen24", slotArea(1)));
    // The flavour is on after 0.9 seconds, but touches are still refused; they are taken again by
    // 1.2.
    player.drag(onGrill(0), trashOf(player));
    EXPECT_THAT(player.heard(), ElementsAre("topping"));

    player.wait(0.3);
    player.drag(onGrill(0), trashOf(player));
    // Neither pour has a candy to work on: slot 0 has just been emptied, and the candy on slot 1
    // has its flavour already.
    pour(player, 1, 0);
    pour(player, 2, 1);
    player.wait(1);
    EXPECT_THAT(player.heard(), ElementsAre("trash")) << "a bottle with nothing to flavour goes home in silence";
    EXPECT_TRUE(player.sees("Permen24", slotArea(1)));
    EXPECT_EQ(player.count("BayanganBotol"), 4);
}

TEST_F(CandyGrill, ACandyThatBurnsUnderAPourStaysBurnt) {
    grill(player, 4);
    player.wait(19.5);
    // The pour starts half a second before the candy burns at 20, so the burning falls in the
    // middle of it.
    pour(player, 1, 0);
    player.wait(1.5);
    EXPECT_THAT(player.heard(), Contains("topping"));
    EXPECT_TRUE(player.sees("PermenGosong4", slotArea(0)));
}

TEST_F(CandyGrill, ACandyCaughtInFlightStaysUnderTheFinger) {
    grill(player, 1);
    player.drag(onGrill(0), nowhere());
    // The candy is caught at the moment it starts for home. Five seconds would be ample for it to
    // get back if the finger did not hold it.
    player.down(nowhere());
    player.wait(5);
    EXPECT_TRUE(player.sees("Permen10", Rect::around(nowhere(), {2, 2})));
}

TEST_F(CandyGrill, SmokeNeedsACandyButTheSizzleGoesOnUntilTheResult) {
    player.wait(3);
    EXPECT_THAT(player.heard(), IsEmpty());
    grill(player, 1);
    player.wait(3);
    EXPECT_TRUE(player.sees("Asap1"));
    EXPECT_FALSE(player.sees("Asap2"));
    player.drag(onGrill(0), trashOf(player));
    player.wait(9);
    EXPECT_FALSE(player.sees("Asap"));
    // The sounds cover 12 seconds, the last nine of them with an empty grill.
    EXPECT_EQ(std::ranges::count(player.heard(), "pemanggang"), 4);

    // An assertion that ends the test, since silence proves nothing unless the result is showing.
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("PanelResult"); }, 400));
    player.events();
    player.wait(8);
    EXPECT_THAT(player.heard(), Not(Contains("pemanggang")));
}

TEST(CandyTelevision, ShowsOnlyInIndonesiaWhereItsIconChangesSides) {
    EXPECT_FALSE(Player(ScreenId::Candy).sees("native_data/"));

    Player player(ScreenId::Candy, {.country = "Indonesia"});
    player.wait(1.2);
    const Vec2 right = player.where("icon.png");
    player.wait(1.8);
    EXPECT_FALSE(player.sees("icon.png"));
    player.wait(1.7);
    // The looks come after 1.2, 3 and 4.7 seconds: the icon is there, then gone, then back 75
    // further to the left.
    EXPECT_NEAR(player.where("icon.png").x, right.x - 75, 0.01);
    EXPECT_NEAR(player.find("icon.png").at(0).box.width, 78, 0.01);
}

}  // namespace
}  // namespace kukivo
