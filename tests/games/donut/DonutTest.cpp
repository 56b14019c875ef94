/*
 * Makes donuts on the screen and checks each stage: dough into a mould, frying under the lid, a
 * plate, then one sauce and one topping. fryOntoTray covers the way to the plate, and make adds
 * the sauce and topping that it reads from the order's pictures. Both moulds share one lid, and a
 * cooked donut left in either keeps it open, so the moulds have to be emptied between fryings.
 * Several tests place a donut over one plate and look for it on the other, since the first free
 * plate is taken.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

// The shapes are also parts of the picture names, as in "CetakanBolongKosong", so they must match
// the files letter for letter.
const std::string kRing = "Bolong";
const std::string kSolid = "Bantet";

Vec2 mouldOf(const std::string& shape) {
    // Any shape but the ring gives the solid donut's mould.
    return framed({shape == kRing ? 864.f : 957.f, 240});
}

Vec2 plate(int index) {
    return framed({432.f + 141 * index, 235});
}

Rect onPlate(int index) {
    return Rect::around(plate(index), {20, 20});
}

void dropDough(Player& player, Vec2 place) {
    // The full file name keeps "AdonanMletrek" and "AdonanTuang", which are shown during a pour,
    // from being taken for the bowl at rest.
    player.drag(player.where("/Adonan.png"), place);
}

void pour(Player& player, const std::string& shape) {
    dropDough(player, mouldOf(shape));
    // The mould is full after 0.8 seconds, but the bowl needs the rest of this time before it can
    // be used again.
    player.wait(1.8);
}

void fry(Player& player) {
    player.tapOn("CetakanTutup");
    // The lid is still shut after 3.45 seconds and open after 3.6, so this ends just past the
    // frying.
    player.wait(3.65);
}

void fryOntoTray(Player& player, const std::string& shape) {
    dropDough(player, mouldOf(shape));
    // Enough for the mould to fill. The bowl gets home during the frying, so the longer wait of
    // pour is not needed.
    player.wait(0.8);
    fry(player);
    player.drag(mouldOf(shape), plate(0));
}

void squeeze(Player& player, const std::string& sauce, int index) {
    // The slash leaves out the shadows, whose names also contain "Botol", as in "BayanganBotol".
    player.drag(player.where("/Botol" + sauce), plate(index));
}

void sprinkle(Player& player, const std::string& topping, int index) {
    player.drag(player.where("/Mangkok" + topping), plate(index));
}

/// "Keju" for "Scene14Game8/ToppingBolongKeju.png" and "Bolong".
std::string nameAfter(const std::string& picture, const std::string& shape) {
    // The result runs to the end of the string, file ending included, and make and the tests
    // append it to "/Botol" or "/Mangkok" to look up the matching bottle or bowl. The shape must
    // occur in the picture.
    return picture.substr(picture.find(shape) + shape.size());
}

// Works on plate 0 throughout, so the tray has to be empty. The order must show its sauce as the
// second picture and its topping as the third; at() throws if one is lacking.
Vec2 make(Player& player, const SeenOrder& order) {
    const auto& shape = order.shows(kRing) ? kRing : kSolid;
    fryOntoTray(player, shape);
    squeeze(player, nameAfter(order.pictures.at(1), shape), 0);
    // The donut takes a topping only once its sauce is on.
    player.wait(0.95);
    sprinkle(player, nameAfter(order.pictures.at(2), shape), 0);
    return plate(0);
}

void clearUp(Player& player) {
    // Longer than one frying, so a lid that is shut now will be open when the first round starts.
    player.wait(3.7);
    // A cooked donut keeps the lid open, so raw dough beside it takes a second round.
    for (int round = 0; round < 2; ++round) {
        fry(player);
        for (const Vec2 place : {mouldOf(kRing), mouldOf(kSolid), plate(0), plate(1)}) {
            player.drag(place, trashOf(player));
        }
    }
}

const HiredCook kCook({ScreenId::Donut, "Donut", make, clearUp, 2 * 5 * 4});

class DonutShop : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    /// A ring on the left plate and a solid donut on the right.
    void fillTray() {
        // The order decides the plates: the ring comes first and gets plate 0.
        fryOntoTray(player, kRing);
        fryOntoTray(player, kSolid);
        player.events();
    }

    Player player{ScreenId::Donut};
};

TEST_F(DonutShop, DoughGoesOnlyIntoAnEmptyMould) {
    const Vec2 home = player.where("/Adonan.png");
    dropDough(player, mouldOf(kSolid));
    // The mould stays empty until the pour is nearly over: the dough still runs at 0.65 seconds,
    // and the mould is full at 0.8.
    player.wait(0.65);
    EXPECT_TRUE(player.sees("AdonanMletrek"));
    EXPECT_TRUE(player.sees("CetakanBantetKosong"));
    player.wait(0.15);
    EXPECT_FALSE(player.sees("AdonanMletrek"));
    EXPECT_TRUE(player.sees("CetakanBantetIsi"));
    player.drag(player.where("AdonanTuang"), mouldOf(kRing));
    player.wait(1);
    EXPECT_THAT(player.heard(), ElementsAre("air")) << "the bowl cannot be taken while it pours";

    // A full mould and the bin both refuse the dough, and the bowl is back in its place about half
    // a second later.
    for (const Vec2 place : {mouldOf(kSolid), trashOf(player)}) {
        dropDough(player, place);
        player.wait(0.55);
        EXPECT_THAT(player.heard(), ElementsAre("bendabalik"));
        EXPECT_EQ(player.where("/Adonan.png"), home);
        EXPECT_TRUE(player.sees("BayanganGelsTakar"));
    }
}

TEST_F(DonutShop, TheLidFriesRawDoughUnlessACookedDonutIsInTheWay) {
    // Over two empty moulds the lid does nothing, and the second tap below comes while it is shut.
    // One "goreng" is therefore all that may be heard.
    player.tapOn("CetakanTutup");
    pour(player, kRing);
    player.tapOn("CetakanTutup");
    player.tapOn("CetakanTutup");
    player.wait(3.45);
    EXPECT_THAT(player.heard(), ElementsAre("air", "goreng"));
    EXPECT_TRUE(player.sees("CetakanTutup_02") && player.sees("Indikator1"));
    player.wait(0.15);
    EXPECT_THAT(player.heard(), ElementsAre("open"));
    EXPECT_TRUE(player.sees("CetakanBolongMatang") && player.sees("CetakanBantetKosong"));
    EXPECT_FALSE(player.sees("CetakanTutup_02") || player.sees("Indikator1"));

    pour(player, kSolid);
    // The ring is still in its mould, so the lid stays open and the raw dough beside it stays raw:
    // no "goreng" follows.
    fry(player);
    EXPECT_THAT(player.heard(), ElementsAre("air"));
    EXPECT_TRUE(player.sees("CetakanBolongMatang") && player.sees("CetakanBantetIsi"));
}

TEST_F(DonutShop, DoughPouredDuringFryingComesOutCookedTooAndEachMouldGivesItsShape) {
    pour(player, kRing);
    player.tapOn("CetakanTutup");
    pour(player, kSolid);
    // With the 1.8 seconds inside pour this makes 3.6 since the tap, so the late dough is done
    // together with the first.
    player.wait(1.8);
    player.drag(mouldOf(kSolid), plate(1));
    player.drag(mouldOf(kRing), plate(0));
    EXPECT_TRUE(player.sees("DonatBantet", onPlate(0))) << "the first free plate is taken, wherever the finger is";
    EXPECT_TRUE(player.sees("DonatBolong", onPlate(1)));
    EXPECT_EQ(player.count("Kosong"), 2);
}

TEST_F(DonutShop, ACookedDonutThatFindsNoPlateReturnsToItsMould) {
    fillTray();
    fryOntoTray(player, kRing);
    player.drag(mouldOf(kRing), orderAt(player, 0)->customer);
    // Of the two returns, one comes from fryOntoTray's own drag to the full tray, the other from
    // the drag to the customer.
    EXPECT_THAT(player.heard(), ElementsAre("air", "goreng", "open", "drop", "bendabalik", "bendabalik"));
    EXPECT_TRUE(player.sees("CetakanBolongMatang"));

    player.drag(mouldOf(kRing), trashOf(player));
    EXPECT_THAT(player.heard(), ElementsAre("trash"));
    EXPECT_TRUE(player.sees("CetakanBolongKosong"));
}

TEST_F(DonutShop, OverlappingSaucesEachFinishTheirOwnDonutWhichStaysPutMeanwhile) {
    fillTray();
    squeeze(player, "Melon", 0);
    squeeze(player, "Susu", 1);
    // The donut on plate 1 is still getting its first sauce, so this bottle finds nothing to do.
    // Nor can the donut on plate 0 be pulled away by the drag that follows.
    squeeze(player, "Cuklat", 1);
    player.drag(plate(0) - Vec2{0, 20}, trashOf(player));
    player.wait(1.8);
    EXPECT_TRUE(player.sees("SausBolongMelon", onPlate(0)));
    EXPECT_TRUE(player.sees("SausBantetSusu", onPlate(1)));
    EXPECT_EQ(player.count("BayanganBotol"), 5);
}

TEST_F(DonutShop, ADonutTakesOneSauceAndThenOneTopping) {
    fillTray();
    sprinkle(player, "Kacang", 1);
    squeeze(player, "Stroberi", 1);
    player.wait(1);
    squeeze(player, "Susu", 1);
    sprinkle(player, "Keju", 1);
    sprinkle(player, "MesesCuklat", 1);
    player.wait(1);
    // The sounds belong to the first sauce, the refused second one and the cheese. A topping
    // before the sauce, or after another topping, is silent.
    EXPECT_THAT(player.heard(), ElementsAre("topping", "bendabalik", "nempel"));
    EXPECT_TRUE(player.sees("SausBantetStroberi", onPlate(1)));
    EXPECT_TRUE(player.sees("ToppingBantetKeju", onPlate(1)));
}

TEST_F(DonutShop, AnUnfinishedDonutIsRefusedAndOneThrownAwayLeavesACleanPlate) {
    const auto order = orderAt(player, 0);
    const auto& shape = order->shows(kRing) ? kRing : kSolid;
    fryOntoTray(player, shape);
    squeeze(player, nameAfter(order->pictures.at(1), shape), 0);
    player.wait(1);
    player.events();
    player.drag(plate(0), order->customer);
    player.wait(0.55);
    EXPECT_THAT(player.heard(), ElementsAre(HasSubstr("marah"), "bendabalik"));
    EXPECT_TRUE(player.sees("Saus", onPlate(0)));

    player.drag(plate(0), trashOf(player));
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik", "trash"));
    // The new donut lands on the plate just cleared, where any sauce left over would show.
    fryOntoTray(player, kSolid);
    EXPECT_TRUE(player.sees("DonatBantet", onPlate(0)));
    EXPECT_FALSE(player.sees("Saus", onPlate(0)));
}

TEST_F(DonutShop, OnlyFoodOpensTheBin) {
    fillTray();
    pour(player, kRing);
    fry(player);
    // The tray is full and the third donut stays in its mould, so both a donut in a mould and one
    // on a plate can be tried. The places are looked up before anything is moved.
    const std::pair<Vec2, bool> cases[] = {{player.where("/Adonan.png"), false},
                                           {player.where("/BotolSusu"), false},
                                           {player.where("/MangkokKeju"), true},
                                           {mouldOf(kRing), true},
                                           {plate(1), true}};
    for (const auto& [thing, opens] : cases) {
        SCOPED_TRACE(thing.x);
        player.down(thing);
        player.move(trashOf(player));
        EXPECT_EQ(player.sees("Trash1_02"), opens);
        player.up(trashOf(player));
        // heard() hands over the sounds since its last call, so every case counts its own.
        EXPECT_EQ(std::ranges::count(player.heard(), "trash"), opens ? 1 : 0);
    }
}

}  // namespace
}  // namespace kukivo
