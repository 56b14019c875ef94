/*
 * Plays the salad stall by touch: fruit is laid on the board, cut in three chops, moved to the one
 * plate and covered with two leaves and a dressing. The stall insists on that order, so cutting,
 * plating and squeezing have to follow each other as they do in make. The fixture reads the result
 * back from the scene, looking at the middle of the board for the fruit and at the nodes on the
 * plate for the salad.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

constexpr std::array kFruits{"Kiwi", "Stroberi", "Melon", "Semangka"};
constexpr auto kMayonnaise = "Mayonaise";
constexpr auto kMilk = "Susu";

Vec2 board() {
    return framed({472, 154});
}

Vec2 plate() {
    return framed({512, 243});
}

Vec2 knife() {
    return framed({575, 170});
}

void layOnBoard(Player& player, const char* fruit) {
    player.drag(player.where(fmt::format("Mangkok{}", fruit)), board());
}

void cut(Player& player, const char* fruit) {
    layOnBoard(player, fruit);
    player.drag(knife(), board());
    // Long enough for the three chops; before they are done the fruit cannot leave the board.
    player.wait(1.45);
}

void addLeaf(Player& player) {
    player.drag(player.where("MangkokSelada"), plate());
}

void plateFruitAndLeaves(Player& player, const char* fruit) {
    cut(player, fruit);
    player.drag(board(), plate());
    addLeaf(player);
    addLeaf(player);
}

void squeeze(Player& player, const char* dressing) {
    player.drag(player.where(fmt::format("Botol{}", dressing)), plate() + Vec2{0, 100});
}

const char* fruitOf(const SeenOrder& order) {
    // The order must show one of kFruits, as the result of the search is used without a check for
    // the end.
    return *std::ranges::find_if(kFruits, [&order](const char* fruit) { return order.shows(fruit); });
}

Vec2 make(Player& player, const SeenOrder& order) {
    plateFruitAndLeaves(player, fruitOf(order));
    squeeze(player, order.shows(kMilk) ? kMilk : kMayonnaise);
    player.wait(0.9);
    return plate();
}

void clearUp(Player& player) {
    player.wait(1.5);
    // Works whatever the board holds. An empty board takes the kiwi, an uncut fruit stays and is
    // cut in its stead, and a cut one is left alone, so a cut fruit is there to throw away.
    cut(player, "Kiwi");
    player.drag(board(), trashOf(player));
    player.drag(plate(), trashOf(player));
}

// 4 fruits and 2 dressings make 8 orders.
const HiredCook kCook({ScreenId::Salad, "Salad", make, clearUp, 4 * 2});

class SaladStall : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    bool onBoard(std::string_view picture) { return player.sees(picture, Rect::around(board(), {2, 2})); }

    /// What lies on the plate, from the bottom up.
    std::vector<std::string> onPlate() {
        std::vector<std::string> names;
        for (const auto& shown : player.nodes()) {
            // The things on the plate are told by their parent node, whose centre has to equal
            // plate() exactly.
            if (shown.node->parent()->box().centre() != plate()) continue;
            names.push_back(std::filesystem::path(shown.picture).stem());
        }
        return names;
    }

    Player player{ScreenId::Salad};
};

TEST_F(SaladStall, TheBoardTakesOneFruitAndThreeChopsCutIt) {
    player.drag(player.where("MangkokKiwi"), framed({250, 150}));
    layOnBoard(player, "Melon");
    // The board is taken, so the kiwi goes back without a sound, and the single nempel heard is
    // the melon's.
    layOnBoard(player, "Kiwi");
    player.drag(board(), plate());
    player.drag(knife(), framed({700, 300}));
    EXPECT_THAT(player.heard(), ElementsAre("nempel"));
    EXPECT_EQ(player.where("Pisau.png"), knife());

    player.drag(knife(), board() + Vec2{0, 140});
    // The fruit is held while the knife is at work, so this drag must not disturb the cut.
    player.drag(board(), plate());
    ASSERT_TRUE(player.waitUntil([&] { return onBoard("MelonPotongan"); }, 1.45));
    EXPECT_THAT(player.heard(), ElementsAre("pisau", "pisau", "pisau"));
    EXPECT_EQ(player.where("Pisau.png"), knife());

    player.drag(knife(), board());
    player.wait(0.1);
    EXPECT_THAT(player.heard(), IsEmpty()) << "it is cut already";
}

TEST_F(SaladStall, TheFruitComesFirstThenTwoLeavesThenOneDressing) {
    addLeaf(player);
    squeeze(player, kMilk);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik"));
    EXPECT_THAT(onPlate(), IsEmpty());

    cut(player, "Kiwi");
    player.drag(board(), plate());
    player.events();
    addLeaf(player);
    squeeze(player, kMilk);
    addLeaf(player);
    // This third leaf is heard like the others, but the plate keeps two.
    addLeaf(player);
    squeeze(player, kMayonnaise);
    // The plate cannot be emptied while the first dressing is being squeezed.
    player.drag(plate(), trashOf(player));
    player.wait(0.9);
    squeeze(player, kMilk);
    EXPECT_THAT(player.heard(), ElementsAre("nempel", "bendabalik", "nempel", "nempel", "topping", "bendabalik"));
    EXPECT_THAT(onPlate(), ElementsAre("KiwiPotongan", "Selada", "Selada", "KrimMayonaise"));

    // Fruit brought to a finished plate replaces the fruit there and keeps the leaves and
    // dressing.
    cut(player, "Semangka");
    player.drag(board(), plate());
    EXPECT_THAT(onPlate(), ElementsAre("SemangkaPotongan", "Selada", "Selada", "KrimMayonaise"));
}

TEST_F(SaladStall, TheLaterOfTwoSqueezesStaysButNeverLandsOnAnEmptiedPlate) {
    const auto squeezeBoth = [this] {
        plateFruitAndLeaves(player, "Melon");
        squeeze(player, kMayonnaise);
        player.wait(0.6);
        squeeze(player, kMilk);
        // 0.9 s after the first squeeze its dressing is on, while the second, 0.3 s old, is still
        // to come.
        player.wait(0.3);
    };
    squeezeBoth();
    player.drag(plate(), trashOf(player));
    player.wait(1.5);
    EXPECT_THAT(onPlate(), IsEmpty());

    squeezeBoth();
    EXPECT_THAT(onPlate(), Contains("KrimMayonaise"));
    player.wait(1.5);
    EXPECT_THAT(onPlate(), ElementsAre("MelonPotongan", "Selada", "Selada", "KrimSusu"));
    EXPECT_EQ(player.count("BayanganPiring"), 3);
}

TEST_F(SaladStall, CutFruitStaysOnTheBoardUnlessThePlateOrTheTrashTakesIt) {
    cut(player, "Stroberi");
    player.events();
    player.drag(board(), framed({700, 300}));
    EXPECT_TRUE(onBoard("StroberiPotongan"));
    player.drag(board(), trashOf(player));
    EXPECT_FALSE(onBoard("Stroberi"));
    EXPECT_THAT(player.heard(), ElementsAre("nempel", "nempel", "trash"));
    EXPECT_THAT(onPlate(), IsEmpty());
}

TEST_F(SaladStall, AnUnfinishedPlateIsNotOfferedAndAWrongOneAngersAndIsKept) {
    const SeenOrder order = *orderAt(player, 0);
    const auto offer = [&] {
        player.events();
        player.drag(plate(), order.customer);
        // Also gives a customer angered by a wrong dish time to calm down before the next offer.
        player.wait(1);
        return player.heard();
    };
    plateFruitAndLeaves(player, fruitOf(order));
    EXPECT_THAT(offer(), ElementsAre("bendabalik"));

    squeeze(player, order.shows(kMilk) ? kMayonnaise : kMilk);
    player.wait(0.9);
    EXPECT_THAT(offer(), ElementsAre(HasSubstr("marah"))) << "wrong dressing";
    EXPECT_EQ(onPlate().size(), 4u);

    player.drag(plate(), trashOf(player));
    make(player, order);
    // Swaps the fruit under a correct salad, so that the fruit alone is wrong.
    cut(player, order.shows("Kiwi") ? "Melon" : "Kiwi");
    player.drag(board(), plate());
    EXPECT_THAT(offer(), ElementsAre(HasSubstr("marah"))) << "wrong fruit";
}

}  // namespace
}  // namespace kukivo
