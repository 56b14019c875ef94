/*
 * Plays the pudding shop by touch, from the coloured glass to the finished plate. A pudding is
 * poured into a mould, set in the fridge, laid on one of two plates, then given cream and last of
 * all fruit. The waits between these steps matter, because a mould being filled and a fridge at
 * work hold what is in them. The tests overlap, interrupt or misdirect the same steps and compare
 * sounds and pictures.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

// The numbers are part of the picture names, as in Puding2BeruangHijau for Bear, and also pick the
// place in mouldOf, so they have to run from 1 in this order.
enum Shape { Flower = 1, Bear, Heart, Star };

Vec2 mouldOf(int shape) {
    constexpr float kPlaces[] = {310, 411, 504, 613};
    // Only 1 to 4 stay inside the array; Heart, 3, takes kPlaces[2] = 504.
    return framed({kPlaces[shape - 1], 139});
}

Vec2 plate(int slot) {
    return framed({451.f + 120 * slot, 240});
}

Vec2 fridge() {
    return framed({871, 275});
}

Rect on(Vec2 place) {
    return Rect::around(place, {40, 90});
}

void tipGlass(Player& player, std::string_view colour, int shape) {
    player.drag(player.where(fmt::format("GelasTakar{}", colour)), mouldOf(shape));
}

void loadFridge(Player& player, std::string_view colour, int shape) {
    tipGlass(player, colour, shape);
    // Until the pour is over the mould cannot be picked up, and the drag would do nothing.
    player.wait(1.25);
    player.drag(mouldOf(shape), fridge());
}

void chill(Player& player, std::string_view colour, int shape) {
    loadFridge(player, colour, shape);
    player.tap(fridge());
    player.wait(6);
}

// Aiming at plate 1 still puts the pudding on plate 0 when that is free, so make can count on
// plate 0 as long as it starts out empty.
void chillOntoPlate(Player& player, std::string_view colour, int shape) {
    chill(player, colour, shape);
    player.drag(fridge(), plate(1));
}

void addCream(Player& player, std::string_view cream, int slot) {
    player.drag(player.where(fmt::format("KrimBotol{}", cream)), plate(slot));
}

void addFruit(Player& player, std::string_view fruit, int slot) {
    player.drag(player.where(fmt::format("Topping{}Tumpukan", fruit)), plate(slot));
}

Vec2 make(Player& player, const SeenOrder& order) {
    const char* colour = order.shows("Merah") ? "Merah" : order.shows("Hijau") ? "Hijau" : "Kuning";
    chillOntoPlate(player, colour, order.numberAfter("Puding"));
    addCream(player, order.shows("KrimCuklat") ? "Cuklat" : order.shows("KrimSusu") ? "Susu" : "Stroberi", 0);
    // Fruit is refused until the cream is on.
    player.wait(0.9);
    // Kiwi decides, because Stroberi names both a cream and a fruit.
    addFruit(player, order.shows("Kiwi") ? "Kiwi" : "Stroberi", 0);
    return plate(0);
}

void clearUp(Player& player) {
    // A pudding that is still setting cannot be taken out, so the fridge is run to its end first.
    player.tap(fridge());
    player.wait(6);
    for (const Vec2 place : {fridge(), plate(0), plate(1)}) player.drag(place, trashOf(player));
    for (const int shape : {Flower, Bear, Heart, Star}) player.drag(mouldOf(shape), trashOf(player));
}

// 4 shapes, 3 colours, 3 creams and 2 fruits make 72 orders.
const HiredCook kCook({ScreenId::Pudding, "Pudding", make, clearUp, 4 * 3 * 3 * 2});

class PuddingShop : public ::testing::Test {
protected:
    PuddingShop() { player.wait(2.1); }

    /// Since the last call, and without what the customers say.
    std::vector<std::string> kitchenSounds() {
        // Customers order and complain at moments these tests do not control, which would upset
        // the exact lists.
        auto sounds = player.heard();
        std::erase_if(sounds, [](const std::string& name) { return name == "order" || name.starts_with("marah"); });
        return sounds;
    }

    Player player{ScreenId::Pudding};
};

TEST_F(PuddingShop, AGlassALittleOffAMouldStillMeetsNoOtherAndNothingTouchesTheFridge) {
    const Rect fridgeBox = player.find("Kulkas.png").front().box;
    for (const char* kind : {"/GelasTakar", "Cetakan", "KrimBotol", "Tumpukan"}) {
        for (const auto& thing : player.find(kind)) EXPECT_FALSE(thing.box.intersects(fridgeBox)) << thing.picture;
    }
    // Going from right to left, the neighbour on the side of the 15-unit error is still empty, so
    // a glass caught by the wrong mould would show.
    for (const int shape : {Star, Heart, Bear, Flower}) {
        player.drag(player.where("GelasTakarHijau"), mouldOf(shape) - Vec2{15, 0});
        player.wait(1.25);
        EXPECT_TRUE(player.sees("Hijau", on(mouldOf(shape)))) << shape;
    }
}

TEST_F(PuddingShop, OverlappingPoursEachFillTheirOwnMouldAndHoldItMeanwhile) {
    tipGlass(player, "Merah", Star);
    player.wait(0.2);
    tipGlass(player, "Hijau", Star);
    tipGlass(player, "Kuning", Bear);
    // The red pour still holds this mould, so the drag is silent; the bendabalik heard is the
    // green glass being turned away.
    player.drag(mouldOf(Star), fridge());
    player.wait(1.25);
    EXPECT_THAT(kitchenSounds(), ElementsAre("air", "bendabalik", "air"));
    EXPECT_EQ(player.count("/GelasTakar"), 3);

    player.drag(mouldOf(Bear), fridge());
    player.drag(mouldOf(Star), fridge());
    EXPECT_TRUE(player.sees("Cetakan2BeruangKuning", on(fridge())));
    EXPECT_TRUE(player.sees("Cetakan4BintangMerah", on(mouldOf(Star)))) << "the fridge holds one";
    player.drag(mouldOf(Star), trashOf(player));
    EXPECT_THAT(kitchenSounds(), ElementsAre("drop", "bendabalik", "trash"));
    EXPECT_EQ(player.count("Kosong"), 4);
}

TEST_F(PuddingShop, TheFridgeSetsAPuddingInSixSecondsEveryTime) {
    for (int round = 0; round < 2; ++round) {
        player.tap(fridge());
        loadFridge(player, "Hijau", Heart);
        player.tap(fridge());
        // At 5.5 s the pudding is still held, so the drag adds no sound; the 0.5 s further down
        // completes the six.
        player.wait(5.5);
        player.drag(fridge(), plate(0));
        EXPECT_THAT(kitchenSounds(), ElementsAre("air", "drop", "touch", "kulkas"));
        EXPECT_EQ(player.count("Indikator"), 2);

        std::vector<std::string> backToFront;
        for (const auto& shown : player.nodes()) {
            if (on(fridge()).contains(shown.box.centre()) && shown.picture.find("Lope") != std::string::npos) {
                backToFront.push_back(shown.picture);
            }
            if (shown.picture.find("Pintu") != std::string::npos) backToFront.push_back(shown.picture);
        }
        EXPECT_THAT(backToFront, ElementsAre(HasSubstr("Cetakan"), HasSubstr("Puding"), HasSubstr("Pintu_01")));

        player.wait(0.5);
        EXPECT_TRUE(player.sees("KulkasPintu_02"));
        EXPECT_FALSE(player.sees("Indikator"));
        EXPECT_FALSE(player.sees("Cetakan", on(fridge())));
        player.tap(fridge());
        player.drag(fridge(), trashOf(player));
        EXPECT_THAT(kitchenSounds(), ElementsAre("mateng", "bendabalik", "trash"));
        EXPECT_FALSE(player.sees("Puding", on(fridge())));
    }
}

TEST_F(PuddingShop, APuddingWaitsInTheFridgeUntilAPlateIsFree) {
    chillOntoPlate(player, "Merah", Flower);
    chillOntoPlate(player, "Hijau", Bear);
    chillOntoPlate(player, "Kuning", Star);
    EXPECT_EQ(kitchenSounds().back(), "bendabalik");
    EXPECT_TRUE(player.sees("Puding1BungaMerah", on(plate(0))));

    player.drag(plate(0), trashOf(player));
    // Plate 1 still holds the green pudding, so the yellow one goes to the plate just freed.
    player.drag(fridge(), plate(1));
    EXPECT_TRUE(player.sees("Puding4BintangKuning", on(plate(0))));
}

TEST_F(PuddingShop, FruitNeedsCreamAndAnUnfinishedPuddingIsRefused) {
    chillOntoPlate(player, "Merah", Flower);
    player.events();
    addFruit(player, "Kiwi", 0);
    addCream(player, "Susu", 1);
    player.drag(plate(0), orderAt(player, 1)->customer);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik", HasSubstr("marah"), "bendabalik"));

    addCream(player, "Susu", 0);
    player.wait(0.9);
    addCream(player, "Cuklat", 0);
    addFruit(player, "Stroberi", 0);
    // A refused second fruit makes no sound, unlike a refused bottle: the list ends with the
    // strawberry's nempel.
    addFruit(player, "Kiwi", 0);
    EXPECT_THAT(player.heard(), ElementsAre("topping", "bendabalik", "nempel"));
    EXPECT_TRUE(player.sees("ToppingStroberi", on(plate(0))));
}

TEST_F(PuddingShop, OverlappingSqueezesEachFinishTheirOwnPuddingAndTheLaterOfTwoWins) {
    chillOntoPlate(player, "Merah", Flower);
    chillOntoPlate(player, "Hijau", Bear);
    addCream(player, "Cuklat", 0);
    addCream(player, "Susu", 1);
    addCream(player, "Stroberi", 0);
    // The pudding is held until its cream is on, so it survives this and has its KrimSusu below.
    player.drag(plate(1), trashOf(player));
    player.wait(1.7);
    EXPECT_TRUE(player.sees("KrimStroberi", on(plate(0))));
    EXPECT_TRUE(player.sees("KrimSusu", on(plate(1))));
}

TEST_F(PuddingShop, ASqueezeWhosePuddingWasThrownAwayLeavesTheNextOneAlone) {
    chillOntoPlate(player, "Merah", Flower);
    chill(player, "Hijau", Bear);
    addCream(player, "Cuklat", 0);
    player.wait(0.6);
    addCream(player, "Susu", 0);
    // By now the first cream is on and the pudding can go, but the second bottle is still
    // squeezing and will find its target gone.
    player.wait(0.25);
    player.drag(plate(0), trashOf(player));
    player.drag(fridge(), plate(0));
    player.wait(2);
    EXPECT_TRUE(player.sees("Puding2BeruangHijau", on(plate(0))));
    EXPECT_FALSE(player.sees("/Krim", on(plate(0))));
    EXPECT_TRUE(player.sees("KrimBotolSusu", on(framed({231, 308}))));
}

}  // namespace
}  // namespace kukivo
