/*
 * Takes cupcakes through their stages on the screen: batter into a cup, the cup into the oven, the
 * cake onto the tray, then cream and a topping. The helpers follow that path and build on each
 * other, with pour inside bake and bake inside bakeOntoTray, and make runs the whole of it for one
 * order. Their waits matter, because a cup or cake is held while something is poured or squeezed
 * onto it. The tests check that order of steps, what may overlap, and where things go when they
 * are refused.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

// Cups, batters, creams and toppings count from 1, slots from 0.

Vec2 cupAt(int cup) {
    return framed({186.f + 137 * cup, 132});
}

Vec2 glassAt(int batter) {
    return framed({605.f + 119 * batter, 153});
}

Vec2 slotAt(int slot) {
    return framed({412.f + 100 * slot, 245});
}

Vec2 inOven() {
    return framed({840, 285});
}

Rect around(Vec2 place) {
    return Rect::around(place, {40, 130});
}

void pour(Player& player, int cup, int batter) {
    player.drag(glassAt(batter), cupAt(cup));
    // The cup cannot be taken while the batter runs, so a drag to the oven has to wait for this.
    player.wait(1.25);
}

void bake(Player& player, int cup, int batter) {
    pour(player, cup, batter);
    player.drag(cupAt(cup), inOven());
    // The cup does not bake by merely standing in the oven; this tap shuts the door and starts the
    // three seconds.
    player.tap(inOven());
    player.wait(3);
}

void bakeOntoTray(Player& player, int cup, int batter) {
    bake(player, cup, batter);
    // The drop is over the last slot, but the cake goes to the lowest free one, whichever that is.
    player.drag(inOven(), slotAt(2));
}

void squeeze(Player& player, int cream, int slot) {
    player.drag(player.where(fmt::format("BotolKrim{}", cream)), slotAt(slot));
}

void garnish(Player& player, int topping, int slot) {
    // Toppings 1 to 3 lie at 68, 173 and 278.
    player.drag(framed({-37.f + 105 * topping, 224}), slotAt(slot));
}

// Needs an empty tray: cream and topping go to slot 0, where the new cake lands only if that slot
// is free.
Vec2 make(Player& player, const SeenOrder& order) {
    bakeOntoTray(player, order.numberAfter("CupKosong"), order.numberAfter("Adonan"));
    squeeze(player, order.numberAfter("Krim"), 0);
    // The topping sticks only to a cake that has its cream, so the squeeze must be over.
    player.wait(0.9);
    garnish(player, order.numberAfter("Toping"), 0);
    return slotAt(0);
}

void clearUp(Player& player) {
    // A cup left standing in the oven is baked first, because nothing can be taken out while the
    // door is shut. An empty oven ignores the tap.
    player.tap(inOven());
    player.wait(3);
    player.drag(inOven(), trashOf(player));
    for (int i = 0; i < 3; ++i) {
        player.drag(cupAt(i + 1), trashOf(player));
        player.drag(slotAt(i), trashOf(player));
    }
}

const HiredCook kCook({ScreenId::Cupcake, "Cupcake", make, clearUp, 3 * 3 * 3 * 3});

class CupcakeShop : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    Player player{ScreenId::Cupcake};
};

TEST_F(CupcakeShop, AGlassOnTheMiddleOfACupMeetsNoOtherAndNoneTouchesTheOven) {
    const Rect oven = player.find("Oven.png").front().box;
    for (const auto& glass : player.find("/GelasTakar")) {
        EXPECT_FALSE(glass.box.intersects(oven)) << glass.picture;
        for (int cup = 1; cup <= 3; ++cup) {
            const Rect dropped = glass.box.moved(cupAt(cup) - glass.box.centre());
            const auto isMet = [&](const Shown& other) { return other.box.intersects(dropped); };
            // The glass's box is moved so that its middle lies on the cup, and it must then touch
            // exactly one cup. If it touched two, the drop would be ambiguous.
            EXPECT_EQ(std::ranges::count_if(player.find("CupKosong"), isMet), 1) << glass.picture << " on " << cup;
        }
    }
}

TEST_F(CupcakeShop, OverlappingPoursEachFillTheirOwnCupAndHoldItMeanwhile) {
    // Halfway between two cups the glass meets both, and the left one wins.
    player.drag(glassAt(3), (cupAt(1) + cupAt(2)) * 0.5f);
    EXPECT_FALSE(player.sees("/Air"));
    // Cup 1 is already being filled and glass 3 is still pouring, so this drag and the next change
    // nothing. Glass 1 and cup 3 are both free and may start at once, which makes two "air" sounds
    // in all.
    player.drag(glassAt(2), cupAt(1));
    player.drag(glassAt(3), cupAt(2));
    player.drag(glassAt(1), cupAt(3));
    player.drag(cupAt(1), trashOf(player));
    EXPECT_TRUE(player.sees("Air3Vanilla", around(cupAt(1))));
    EXPECT_THAT(player.heard(), ElementsAre("air", "air"));

    player.wait(1.25);
    EXPECT_TRUE(player.sees("CupIsi3", around(cupAt(1)))) << "of two cups, the left one is filled";
    EXPECT_TRUE(player.sees("CupIsi1", around(cupAt(3))));
    EXPECT_EQ(player.count("CupIsi"), 2);
    EXPECT_EQ(player.count("BayanganGelasTakar"), 3);
    EXPECT_FALSE(player.sees("/Air"));

    player.drag(cupAt(1), framed({500, 600}));
    player.drag(cupAt(3), trashOf(player));
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik", "trash"));
    EXPECT_EQ(player.count("CupIsi"), 1);
}

TEST_F(CupcakeShop, TheOvenBakesOneCupForThreeSecondsBehindItsDoor) {
    // The oven is empty, so this tap makes no sound; "touch" and "goreng" below both belong to the
    // later one.
    player.tap(inOven());
    pour(player, 1, 1);
    pour(player, 2, 2);
    player.drag(cupAt(1), inOven());
    player.tap(inOven());
    EXPECT_THAT(player.heard(), ElementsAre("air", "air", "touch", "goreng"));

    player.wait(2.4);
    // Behind the shut door the oven neither takes a second cup nor gives up the first. Both drags
    // pass without a sound.
    player.drag(cupAt(2), inOven());
    player.drag(inOven(), slotAt(0));
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_TRUE(player.sees("CupIsi2", around(cupAt(2))));
    EXPECT_TRUE(player.sees("Adonan1StroberiNgembang_03", around(inOven())));
    EXPECT_TRUE(player.sees("OvenPintu_01"));

    EXPECT_TRUE(player.waitUntil([&] { return player.sees("OvenPintu_02"); }, 0.5));
    player.wait(0.1);
    EXPECT_TRUE(player.sees("Adonan1StroberiNgembang_04", around(inOven())));
    EXPECT_TRUE(player.sees("TandaMatang"));
    player.drag(inOven(), trashOf(player));
    player.drag(cupAt(2), inOven());
    player.wait(1);
    EXPECT_THAT(player.heard(), ElementsAre("mateng", "trash"));
    EXPECT_TRUE(player.sees("CupIsi2", around(inOven()))) << "the next cup waits for its own tap";
}

TEST_F(CupcakeShop, ACakeTakesTheLowestFreeSlotOrStaysInTheOven) {
    for (int i = 1; i <= 3; ++i) bakeOntoTray(player, i, i);
    // The tray is full now, so this fourth cake, with batter 3, stays in the oven.
    bakeOntoTray(player, 1, 3);
    EXPECT_TRUE(player.sees("Adonan2", around(slotAt(1))));
    EXPECT_TRUE(player.sees("Adonan3", around(inOven())));

    squeeze(player, 1, 1);
    player.wait(0.9);
    garnish(player, 1, 1);
    player.drag(slotAt(1), trashOf(player));
    player.drag(inOven(), framed({500, 600}));
    EXPECT_TRUE(player.sees("Adonan3", around(inOven())));
    // The drop is over slot 2, which is taken, and the cake goes to slot 1, which the bin has just
    // freed.
    player.drag(inOven(), slotAt(2));
    EXPECT_TRUE(player.sees("Adonan3", around(slotAt(1))));
    // The cake thrown away had both cream and topping, and the next one on its slot must show
    // neither.
    EXPECT_FALSE(player.sees("/Krim", around(slotAt(1))));
    EXPECT_FALSE(player.sees("Toping", around(slotAt(1))));
}

TEST_F(CupcakeShop, OverlappingSqueezesEachCreamTheirOwnCakeAndHoldItMeanwhile) {
    bakeOntoTray(player, 1, 1);
    bakeOntoTray(player, 2, 2);
    player.events();
    squeeze(player, 3, 1);
    // The cake on slot 1 is being creamed already, so this bottle turns back, which is the
    // "bendabalik" below. The one after it has a cake of its own and may overlap.
    squeeze(player, 1, 1);
    squeeze(player, 2, 0);
    player.drag(slotAt(1), trashOf(player));
    // A bottle in use cannot be pulled away either, so cream 3 still ends up on its cake.
    player.drag(player.where("BotolKrim3"), framed({500, 600}));
    player.wait(1.7);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik", "topping", "topping"));
    EXPECT_TRUE(player.sees("/Krim2", around(slotAt(0))));
    EXPECT_TRUE(player.sees("/Krim3", around(slotAt(1))));
    EXPECT_EQ(player.count("BayanganWadahCupcake"), 6);
}

TEST_F(CupcakeShop, CreamComesBeforeTheToppingAndEachOnlyOnce) {
    bakeOntoTray(player, 1, 1);
    player.events();
    // A topping on a cake without cream makes no sound and leaves the cake plain.
    garnish(player, 1, 0);
    player.drag(slotAt(0), orderAt(player, 0)->customer);
    EXPECT_THAT(player.heard(), ElementsAre(HasSubstr("marah"))) << "a plain cake is offered, and refused";

    squeeze(player, 1, 0);
    player.wait(0.9);
    squeeze(player, 2, 0);
    garnish(player, 2, 0);
    // The topping is on already, so this one adds no sound and "Toping2" stays.
    garnish(player, 3, 0);
    EXPECT_THAT(player.heard(), ElementsAre("topping", "bendabalik", "nempel"));
    EXPECT_TRUE(player.sees("Toping2", around(slotAt(0))));
}

}  // namespace
}  // namespace kukivo
