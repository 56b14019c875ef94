/*
 * Plays the cake screen through a simulated Player and checks what it then shows, sounds and
 * saves. The category table drives the helpers: putOn picks one item by its picture stem, make
 * does that for every category of an order and returns the point to drag the cake by, and clearUp
 * bins the cake from that same point. make and clearUp go to kCook, while the CakeShop tests call
 * the same helpers directly. Sounds pile up until heard() or events() takes them, so a test calls
 * one of these before the step whose sounds it checks.
 */
#include <set>

#include "support/Cook.h"

namespace kukivo {
namespace {

using Names = std::vector<std::string>;

/// The stems of a category's pictures: its parts and its button have the first, its icons the second.
struct Category {
    std::string part;
    std::string icon;
    // How many different icons the list must offer for this category.
    int items;
};

// make puts the items on in this order. The refusal test takes DekorAtas by its index, 4, and
// relies on its items "1" and "2", so a row added before it would change that test.
const Category kCategories[] = {
    {"KrimBesar", "ItemKrimBesar", 6},
    {"KrimKecil", "ItemKrimKecil", 6},
    {"DekorSampingBawah", "ItemSampingBawah", 5},
    {"DekorSampingAtas", "ItemSampingAtas", 5},
    {"DekorAtas", "ItemAtas", 5},
    {"Lilin", "ItemLilin", 6},
};

Rect listArea() {
    return framedArea({828, 40, 186, 330});
}

// Dragging from here moves the cake. The point must stay below the candle, which gives no grip at
// a height of 400.
Vec2 grip() {
    return framed({512, 198});
}

/// "Pink" for "Scene15Game9/KrimBesarPink.png" and the stem "KrimBesar".
std::string after(const std::string& stem, const std::string& picture) {
    // For "Scene15Game9/KrimBesarPink.png" the stem is found at 13 and ends at 22, and the dot is
    // at 26, which leaves the four letters "Pink". The stem must occur in the picture, since npos
    // plus its size would wrap round to a small index.
    const size_t start = picture.find(stem) + stem.size();
    return picture.substr(start, picture.rfind('.') - start);
}

/// Moves the rows up by that much.
void scroll(Player& player, float distance) {
    player.drag(listArea().centre(), listArea().centre() + Vec2{0, distance});
}

/// Chooses the category, and scrolls until the icon can be tapped.
void putOn(Player& player, const Category& category, const std::string& item) {
    player.tapOn("Button" + category.part);
    // A newly chosen category starts at the top of its list, so swiping one way is enough. The
    // icon must be seen inside the list's area, because the part of a row that has scrolled out
    // takes no tap.
    for (int tries = 0; tries < 3 && !player.sees(category.icon + item, listArea()); ++tries) scroll(player, 150);
    player.tapOn(category.icon + item);
}

// The slash ties the stem to the start of the file name; a bare "KrimBesar" would also be found in
// "ItemKrimBesar". Without a match the test is marked as failed but runs on with an empty name.
std::string itemOf(const SeenOrder& order, const Category& category) {
    for (const auto& picture : order.pictures) {
        if (picture.find("/" + category.part) != picture.npos) return after(category.part, picture);
    }
    ADD_FAILURE() << "the order shows no " << category.part;
    return {};
}

Vec2 make(Player& player, const SeenOrder& order) {
    for (const auto& category : kCategories) putOn(player, category, itemOf(order, category));
    player.wait(0.5);
    return grip();
}

void clearUp(Player& player) {
    player.wait(0.5);
    player.drag(grip(), trashOf(player));
}

const HiredCook kCook({ScreenId::Cake, "Cake", make, clearUp, 0});

class CakeShop : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    /// The player's cake is the one that is not in a bubble.
    const Node& cake() {
        // The order bubbles show the same tier picture, so the widest one is taken for the
        // player's. Its parent is the node that carries the whole cake. At least one tier must be
        // on the screen, since the maximum of an empty range is undefined.
        const auto tiers = player.find("CakeBesar");
        return *std::ranges::max(tiers, {}, [](const Shown& tier) { return tier.box.width; }).node->parent();
    }

    /// What shows on the cake besides its tiers, from back to front.
    Names parts() {
        Names names;
        for (const auto& shown : player.find("Scene15Game9/")) {
            const auto name = after("/", shown.picture);
            // The bubbles use the same pictures, so a part counts only if it hangs from the cake's
            // own node.
            if (shown.node->parent() == &cake() && !name.starts_with("Cake")) names.push_back(name);
        }
        return names;
    }

    Player player{ScreenId::Cake};
};

TEST_F(CakeShop, EveryIconPutsItsOwnItemOnAndReplacesOnlyItsCategory) {
    for (const auto& category : kCategories) {
        player.tapOn("Button" + category.part);
        std::set<std::string> items;
        // The swipe stands in the loop's step, so it follows each reading of the list. An icon
        // seen on two pages counts once, thanks to the set.
        for (int page = 0; page < 3; ++page, scroll(player, 200)) {
            for (const auto& icon : player.find("/Item")) items.insert(after(category.icon, icon.picture));
        }
        EXPECT_EQ(std::ssize(items), category.items) << category.part;
        for (const auto& item : items) {
            putOn(player, category, item);
            EXPECT_THAT(parts(), Contains(category.part + item));
        }
    }
    // The set hands out its items in alphabetical order, so what remains is the last name of each
    // category, such as "Ungu" or "5". The pictures come from back to front, which is not the
    // table's order.
    EXPECT_THAT(parts(), ElementsAre("KrimBesarUngu", "KrimKecilUngu", "LilinLumba", "DekorAtas5", "DekorSampingAtas5",
                                     "DekorSampingBawah5"));
}

TEST_F(CakeShop, ASwipeScrollsTheListAndOnlyATapOnItPutsAnItemOn) {
    scroll(player, 100);
    EXPECT_EQ(player.where("ItemKrimBesarIdjo"), framed({921, 350}));
    EXPECT_FALSE(player.sees("ItemKrimBesarCuklat"));
    // The list ends at a height of 40 + 330 = 370. The tap at 380 is therefore above its edge,
    // though near the icon centred at 350.
    player.tap(framed({921, 380}));
    EXPECT_THAT(player.heard(), IsEmpty()) << "the part of a row that has scrolled out takes no tap";
    EXPECT_THAT(parts(), IsEmpty());

    player.drag(framed({921, 350}), framed({925, 344}));
    EXPECT_THAT(player.heard(), ElementsAre("touch", "touch"));
    EXPECT_THAT(parts(), ElementsAre("KrimBesarIdjo")) << "a tap may wander a little";
}

TEST_F(CakeShop, ANewCategoryStartsAtTheTopInReusedCellsAndItsButtonAlonePulses) {
    scroll(player, 100);
    // Nodes are compared by address: the icons of the new category must sit in nodes that showed
    // the earlier one.
    std::set<const Node*> earlierIcons;
    for (const auto& icon : player.find("/Item")) earlierIcons.insert(icon.node);

    player.tapOn("ButtonLilin");
    EXPECT_THAT(player.heard(), ElementsAre("touch"));
    for (const auto& icon : player.find("/Item")) EXPECT_THAT(earlierIcons, Contains(icon.node));
    EXPECT_EQ(player.count("/Item"), 3);
    EXPECT_EQ(player.where("ItemLilinAngsa"), framed({921, 310})) << "in the middle of its taller row";

    player.wait(0.9);
    for (const auto& button : player.find("Scene15Game9/Button")) {
        // Comparing the two conditions checks both sides: the chosen button is scaled, and the
        // others are at exactly 1.
        EXPECT_EQ(button.node->scale().x != 1, button.picture.ends_with("Lilin.png")) << button.picture;
    }
}

TEST_F(CakeShop, ACakeThatLacksAPartOrHasAWrongOneComesBackAsItWas) {
    const auto order = *orderAt(player, 0);
    const auto expectRefusal = [&] {
        const auto offered = parts();
        player.events();
        player.drag(grip(), order.customer);
        EXPECT_THAT(player.heard(), ElementsAre(HasSubstr("marah"), "bendabalik"));
        EXPECT_EQ(cake().position(), framed({512, 0}));
        EXPECT_EQ(cake().scale().x, 1);
        EXPECT_EQ(parts(), offered);
        player.wait(1);
    };
    for (const auto& category : kCategories) {
        // The offer comes before the next item is put on, so the cake is refused with none to five
        // of its six items. The complete one is not offered inside the loop.
        expectRefusal();
        putOn(player, category, itemOf(order, category));
    }
    const Category& top = kCategories[4];
    // Picks an item that is sure to differ from the order: "2" if "1" is wanted, otherwise "1".
    putOn(player, top, itemOf(order, top) == "1" ? "2" : "1");
    expectRefusal();

    putOn(player, top, itemOf(order, top));
    player.drag(grip(), order.customer);
    player.wait(1);
    EXPECT_EQ(player.saved("jumlahKoin"), 5);
    EXPECT_THAT(parts(), IsEmpty());
}

TEST_F(CakeShop, TheBinTakesTheCakeAndABareOnePopsUp) {
    const auto order = *orderAt(player, 0);
    make(player, order);
    player.events();
    player.drag(framed({512, 400}), trashOf(player));
    EXPECT_THAT(player.heard(), IsEmpty()) << "the candle gives no grip";

    player.down(framed({512, 310}));
    player.move(trashOf(player));
    EXPECT_TRUE(player.sees("Trash1_02"));
    // The finger took the cake 310 above its position, yet it now hangs 220 below the finger, so
    // the offset does not depend on where it was gripped.
    EXPECT_EQ(cake().position(), trashOf(player) - Vec2(0, 220));
    player.up(trashOf(player));
    EXPECT_THAT(player.heard(), ElementsAre("trash"));
    EXPECT_TRUE(player.sees("Trash1_01"));

    player.wait(0.3);
    player.down(grip());
    player.wait(0.3);
    EXPECT_EQ(cake().scale().x, 0.75f) << "caught while popping up, it is held like any other";
    EXPECT_THAT(parts(), IsEmpty());
    // The cake thrown away matched this very order, so a refusal here shows that its items went
    // with it.
    player.up(order.customer);
    EXPECT_THAT(player.heard(), Contains(HasSubstr("marah"))) << "nothing of the old cake is remembered";
}

TEST_F(CakeShop, UnderTheResultOnlyTheListStillAnswers) {
    for (int minute = 0; minute < 10 && !player.sees("PanelResult"); ++minute) player.wait(60);
    player.events();
    player.tapOn("ButtonLilin");
    player.drag(framed({512, 140}), trashOf(player));
    EXPECT_THAT(player.heard(), IsEmpty());
    // This icon can still be tapped because the button above had no effect: the list still shows
    // the first category.
    player.tapOn("ItemKrimBesarKrem");
    EXPECT_THAT(parts(), ElementsAre("KrimBesarKrem"));
}

TEST(CakeTablet, ShowsIconAndTitleByTurnsInIndonesiaAndOnlyTheIconElsewhere) {
    for (const std::string country : {"Indonesia", "Peru"}) {
        SCOPED_TRACE(country);
        Player player(ScreenId::Cake, {.country = country});
        const auto showsTitle = [&, tablet = player.find("Tabletiklan").at(0).node] {
            return std::ranges::any_of(player.nodes(), [&](const Shown& shown) {
                return shown.node->parent() == tablet && !shown.text.empty();
            });
        };
        // A round lasts 1 + 2 + 1.5 = 4.5 seconds and is looked at after 1 and after 3, so the
        // second round shows that the change repeats.
        for (int round = 0; round < 2; ++round) {
            player.wait(1);
            EXPECT_TRUE(player.sees("native_data/icon"));
            EXPECT_FALSE(showsTitle());
            player.wait(2);
            EXPECT_EQ(player.sees("native_data/icon"), country != "Indonesia");
            EXPECT_EQ(showsTitle(), country == "Indonesia");
            player.wait(1.5);
        }
    }
}

}  // namespace
}  // namespace kukivo
