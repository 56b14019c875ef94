/*
 * Plays the ice-cream shop by simulated touch and checks what is then heard and seen. Small
 * helpers turn flavours and counter places into screen points, and larger ones chain them: a
 * container goes under a spout, is filled, moves to the counter and gets its topping. make and
 * clearUp are handed to kCook, while the tests use the same helpers with other timings. Reading
 * the sounds also empties their record, so each list starts where the last reading ended.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

constexpr int kCone = 1;
constexpr int kCup = 2;

Vec2 underSpout(int flavour) {
    return framed({707.f + 90 * flavour, 250});
}

Vec2 buttonOf(int flavour) {
    return framed({725.f + 85 * flavour, 385});
}

// Places run from 0 to 2, so place 2 is at x = 423 + 180 = 603.
Vec2 onCounter(int place) {
    return framed({423.f + 90 * place, 250});
}

Rect near(Vec2 point) {
    return Rect::around(point, {60, 200});
}

// The wait outlasts the filling, which the first test finds unfinished after 2.1 s and done after
// 2.3 s.
void fill(Player& player, int container, int flavour) {
    player.drag(player.where(fmt::format("Wadah{}a", container)), underSpout(flavour));
    player.tap(buttonOf(flavour));
    player.wait(2.4);
}

// The drop aims at place 0 even when that is taken; the dish then lands on a free place, as the
// second one does at place 1 in the test of overlapping squeezes.
void scoopOntoCounter(Player& player, int container, int flavour) {
    fill(player, container, flavour);
    player.drag(underSpout(flavour), onCounter(0));
}

void squeeze(Player& player, int topping, int place) {
    player.drag(player.where(fmt::format("ToppingBotol{}", topping)), onCounter(place) + Vec2{0, 80});
}

Vec2 make(Player& player, const SeenOrder& order) {
    scoopOntoCounter(player, order.numberAfter("Wadah"), order.numberAfter("EsKrimRasa"));
    squeeze(player, order.numberAfter("Topping"), 0);
    player.wait(0.9);
    return onCounter(0);
}

void clearUp(Player& player) {
    // A container cannot be pulled away while it fills, so a filling under way has to end before
    // the drags.
    player.wait(2.5);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            player.drag(underSpout(i + 1), trashOf(player));
            player.drag(onCounter(i), trashOf(player));
        }
    }
}

// 2 containers, 3 flavours and 3 toppings make 18 different orders.
const HiredCook kCook({ScreenId::IceCream, "IceCream", make, clearUp, 2 * 3 * 3});

class IceCreamShop : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    Player player{ScreenId::IceCream};
};

TEST_F(IceCreamShop, ASpoutFillsAContainerOnceAndHoldsItMeanwhile) {
    player.tap(buttonOf(2));
    player.drag(player.where("Wadah2a"), underSpout(2));
    player.tap(buttonOf(2));
    // The second tap adds no sound, and neither does the drag to the trash, since the container is
    // held while it fills.
    player.tap(buttonOf(2));
    player.drag(underSpout(2), trashOf(player));
    EXPECT_THAT(player.heard(), ElementsAre("drop", "touch", "krim"));

    player.wait(2.1);
    EXPECT_FALSE(player.sees("EsKrimRasa", near(underSpout(2))));
    player.wait(0.2);
    EXPECT_TRUE(player.sees("EsKrimRasa2", near(underSpout(2))));
    player.tap(buttonOf(2));
    EXPECT_THAT(player.heard(), IsEmpty());
}

TEST_F(IceCreamShop, APalmThatRestsOnTheCounterFirstKeepsNoFingerFromPlaying) {
    constexpr FingerId kPalm = 7;
    player.engine().stage().touchDown(kPalm, framed({500, 60}));
    player.drag(player.where("Wadah1a"), underSpout(1));
    EXPECT_THAT(player.heard(), ElementsAre("drop"));
    player.tapOn("ButtonHome1");
    EXPECT_EQ(player.screen(), "Scene02Menu");
}

TEST_F(IceCreamShop, AContainerThatNothingTakesGoesBack) {
    const int ordered = player.count("Wadah1b");
    player.drag(player.where("Wadah1a"), onCounter(0));
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik"));
    EXPECT_EQ(player.count("Wadah1b"), ordered + 1);
    player.wait(0.5);
    EXPECT_EQ(player.count("Wadah1b"), ordered) << "a new one vanishes into its stack";

    player.drag(player.where("Wadah1a"), underSpout(1));
    player.drag(underSpout(1), framed({500, 600}));
    // This tap meets the container on its way back and must not keep it from returning to the
    // spout.
    player.tap(framed({510, 590}));
    player.wait(0.5);
    player.tap(buttonOf(1));
    EXPECT_THAT(player.heard(), ElementsAre("drop", "bendabalik", "touch", "krim")) << "the spout finds it again";
}

TEST_F(IceCreamShop, AnIceCreamWithoutToppingIsNotOfferedAndTheCounterHoldsThree) {
    for (int i = 0; i < 3; ++i) scoopOntoCounter(player, kCone, 1);
    fill(player, kCup, 3);
    player.events();
    player.drag(underSpout(3), onCounter(1));
    // No angry sound follows, so the customer was not offered the bare cone.
    player.drag(onCounter(0), orderAt(player, 0)->customer);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik", "bendabalik"));
}

TEST_F(IceCreamShop, OverlappingSqueezesEachFinishTheirOwnDish) {
    scoopOntoCounter(player, kCone, 1);
    scoopOntoCounter(player, kCup, 2);
    squeeze(player, 3, 1);
    squeeze(player, 1, 0);
    player.wait(1);
    EXPECT_TRUE(player.sees("Topping1", near(onCounter(0))));
    EXPECT_TRUE(player.sees("Topping3", near(onCounter(1))));

    player.events();
    squeeze(player, 2, 0);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik")) << "one topping to a dish";
}

TEST_F(IceCreamShop, ASqueezeWhoseDishWasThrownAwayLeavesTheNextDishAlone) {
    scoopOntoCounter(player, kCone, 1);
    fill(player, kCup, 2);
    squeeze(player, 1, 0);
    player.wait(0.6);
    squeeze(player, 2, 0);
    // 0.85 s after the first squeeze its topping is on and the dish can be moved, while the second
    // squeeze is still running.
    player.wait(0.25);
    player.drag(onCounter(0), trashOf(player));
    player.drag(underSpout(2), onCounter(0));
    player.wait(2);
    EXPECT_TRUE(player.sees("EsKrimRasa2", near(onCounter(0))));
    EXPECT_FALSE(player.sees("/Topping2", near(onCounter(0))));
    EXPECT_EQ(player.count("BayanganBotol"), 3);
}

}  // namespace
}  // namespace kukivo
