/*
 * Plays the sandwich game through a simulated player and checks toaster, grill, layering, pouring,
 * serving and the stars at the end. The helpers build on one another: bring drags a named thing,
 * toast leaves a slice ready over the toaster, the stackUp helpers lay the layers, and sauceAndTop
 * closes the sandwich. The same recipe, make, is handed to the cook together with clearUp. Reading
 * the sounds also empties the record, so a check covers what was heard since the last reading, and
 * the order of waits and readings matters.
 */
#include "support/Cook.h"

namespace kukivo {
namespace {

constexpr auto kEgg = "TelurTumpukan";
constexpr auto kBeef = "BeefTumpukan";
constexpr auto kLettuce = "SaladaTumpukan";
constexpr auto kTomato = "TomatTumpukan";
constexpr auto kMayonnaise = "BotolMayones";
constexpr auto kSauce = "BotolSaos";

Vec2 plate(int index = 0) {
    return framed({444.f + 130 * index, 236});
}

// The slots are not evenly spaced (132, 127 and 113 apart), hence a table. It is indexed
// unchecked, so slot must be 0 to 3.
Vec2 onGrill(int slot) {
    return framed({std::array{325.f, 457.f, 584.f, 697.f}[slot], 143});
}

Vec2 overToaster() {
    return framed({818, 327});
}

Vec2 nowhere() {
    return framed({512, 600});
}

Rect near(Vec2 point) {
    return Rect::around(point, {110, 80});
}

// The thing is looked up at the moment of the call, so it must be on the screen by then.
void bring(Player& player, const char* thing, Vec2 to) {
    player.drag(player.where(thing), to);
}

void insertBread(Player& player) {
    bring(player, "RotiMentahTumpukan", player.where("/Toaster.png"));
}

// Waits 3.9 seconds because the toaster test sees the slice up and marked as done after waits of
// 1.8 + 0.15 + 1.6 + 0.15 + 0.15 = 3.85.
void toast(Player& player) {
    insertBread(player);
    player.wait(3.9);
}

void stackUpToTomato(Player& player, int index = 0) {
    toast(player);
    player.drag(overToaster(), plate(index));
    bring(player, kLettuce, plate(index));
    bring(player, kTomato, plate(index));
}

// The filling goes on first so that it fries during the 3.9 seconds of toasting. A dropped filling
// lands on the first free slot, so slot 0 must be free, or the last drag takes whatever lay there
// before.
void stackUpToFilling(Player& player, const char* filling, int index = 0) {
    bring(player, filling, onGrill(0));
    stackUpToTomato(player, index);
    player.drag(onGrill(0), plate(index));
}

// Toasting after the pour also gives the sauce time to land before the top slice does.
void sauceAndTop(Player& player, const char* bottle) {
    bring(player, bottle, plate());
    toast(player);
    player.drag(overToaster(), plate());
}

const char* fillingFor(const SeenOrder& order) {
    return order.shows("Beef") ? kBeef : kEgg;
}

// Comparing with right flips the choice: an order showing Mayones gives mayonnaise for true and
// the other bottle for false.
const char* bottleFor(const SeenOrder& order, bool right = true) {
    return order.shows("Mayones") == right ? kMayonnaise : kSauce;
}

Vec2 make(Player& player, const SeenOrder& order) {
    stackUpToFilling(player, fillingFor(order));
    sauceAndTop(player, bottleFor(order));
    return plate();
}

// Four seconds let bread that is still in the toaster finish. A leftover slice leaves by way of
// plate 0, which must be emptied first, since a slice is taken just as the bottom or the top
// layer.
void clearUp(Player& player) {
    player.wait(4);
    for (int slot = 0; slot < 4; ++slot) player.drag(onGrill(slot), trashOf(player));
    player.drag(plate(0), trashOf(player));
    player.drag(overToaster(), plate(0));
    for (const int index : {0, 1}) player.drag(plate(index), trashOf(player));
}

const HiredCook kCook({ScreenId::Sandwich, "Sandwich", make, clearUp, 2 * 2});

class SandwichShop : public ::testing::Test {
protected:
    // After 2.1 seconds a customer must already stand at place 0, as the order is dereferenced
    // unchecked. Reading the events drops the sounds of the opening.
    void SetUp() override {
        player.wait(2.1);
        order = *orderAt(player, 0);
        player.events();
    }

    /// Without the frying, which never stops.
    std::vector<std::string> heard() {
        auto sounds = player.heard();
        std::erase(sounds, "goreng");
        return sounds;
    }

    /// From the bottom up.
    std::vector<std::string> layers(int index = 0) {
        std::vector<std::string> names;
        for (const auto& shown : player.find("Scene09Game3/")) {
            // The box is much narrower than the 130 between the plates, so layers of the
            // neighbouring plate are left out.
            if (Rect::around(plate(index), {20, 60}).contains(shown.box.centre())) {
                names.push_back(std::filesystem::path(shown.picture).stem());
            }
        }
        return names;
    }

    // Serves plate 0 to the first customer. The sounds are read right after the drag; the second
    // that follows lets a refused plate get back to its place. A refusal must sound exactly as
    // listed, or the test fails here even where false was expected.
    bool isAccepted() {
        player.events();
        player.drag(plate(), orderAt(player, 0)->customer);
        const auto sounds = heard();
        player.wait(1);
        if (std::ranges::count(sounds, "koin_masuk") > 0) return true;
        EXPECT_THAT(sounds, ElementsAre(HasSubstr("marah"), "bendabalik"));
        return false;
    }

    Player player{ScreenId::Sandwich};
    SeenOrder order;
};

TEST_F(SandwichShop, TheToasterFillsItsGaugeShakesAndPopsUpOneSliceAtATime) {
    insertBread(player);
    player.wait(1.8);
    // Bread brought while the toaster is running is not taken in: two were brought, yet one
    // "nempel" is expected.
    insertBread(player);
    EXPECT_TRUE(player.sees("Indikator2"));
    EXPECT_THAT(heard(), ElementsAre("nempel"));
    player.wait(0.15);
    EXPECT_FALSE(player.sees("Indikator"));
    EXPECT_THAT(heard(), ElementsAre("rotimateng"));

    player.wait(1.6);
    // After 3.55 seconds the slice is still inside, so this drag must move nothing.
    player.drag(overToaster(), plate());
    EXPECT_TRUE(player.sees("ToasterRoti"));
    player.wait(0.15);
    EXPECT_TRUE(player.sees("RotiMatang", near(overToaster())));
    EXPECT_FALSE(player.sees("ToasterRoti"));
    EXPECT_THAT(heard(), IsEmpty());
    player.wait(0.15);
    EXPECT_TRUE(player.sees("TandaMatang"));
    EXPECT_THAT(heard(), ElementsAre("mateng"));

    // A slice dropped on nothing keeps the toaster occupied, so the next bread is turned away.
    // Once the slice is on the plate, new bread goes in; the two "nempel" at the end are the slice
    // landing and that bread.
    player.drag(overToaster(), nowhere());
    insertBread(player);
    EXPECT_THAT(heard(), ElementsAre("bendabalik")) << "still busy";
    EXPECT_FALSE(player.sees("TandaMatang"));
    player.drag(overToaster(), plate());
    insertBread(player);
    EXPECT_THAT(heard(), ElementsAre("nempel", "nempel"));
}

TEST_F(SandwichShop, ToastSnatchedAsItPopsUpLeavesNoDoneMarkBehind) {
    insertBread(player);
    // A little less than toast() waits, to take the slice around the moment its mark is due. The
    // second after the drag would let a late mark show up.
    player.wait(3.85);
    player.drag(overToaster(), plate());
    player.wait(1);
    EXPECT_THAT(layers(), ElementsAre("RotiSaji"));
    EXPECT_FALSE(player.sees("TandaMatang"));
}

TEST_F(SandwichShop, LayersGoOnInOneOrderOnly) {
    // Six layers come from five offers: level % 5 picks the slice for level 0 and again for level
    // 5.
    const std::vector<std::string> whole{"RotiSaji", "SeladaSaji", "TomatSaji", "BeefMatang", "Saos", "RotiSaji"};
    const std::function<void()> offers[] = {
        [&] { player.drag(overToaster(), plate(1)); }, [&] { bring(player, kLettuce, plate(1)); },
        [&] { bring(player, kTomato, plate(1)); },     [&] { player.drag(onGrill(0), plate(1)); },
        [&] { bring(player, kSauce, plate(1)); },
    };
    bring(player, kBeef, onGrill(0));
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        // Keeps a slice on offer at every level. The first beef lies through four rounds of 3.9 +
        // 1 seconds, 19.6 in all, and so is used before it burns at thirty.
        toast(player);
        for (int wrong = 0; wrong < 5; ++wrong) {
            if (wrong != level % 5) offers[wrong]();
        }
        player.wait(1);
        ASSERT_EQ(layers(1), std::vector(whole.begin(), whole.begin() + level));
        offers[level % 5]();
        // The beef has just been used up; without a new one the later levels would have no wrong
        // filling to offer.
        if (level == 3) bring(player, kBeef, onGrill(0));
    }
    EXPECT_EQ(layers(1), whole);
    EXPECT_THAT(layers(0), IsEmpty());
}

TEST_F(SandwichShop, AnUnfinishedOrWrongSandwichIsRefusedAndKeepsItsLayers) {
    EXPECT_FALSE(isAccepted()) << "an empty plate";
    stackUpToFilling(player, fillingFor(order));
    bring(player, bottleFor(order), plate());
    player.wait(1.5);
    EXPECT_FALSE(isAccepted()) << "no top slice";
    EXPECT_EQ(layers().size(), 5u);

    player.drag(plate(), trashOf(player));
    EXPECT_THAT(layers(), IsEmpty());
    stackUpToFilling(player, fillingFor(order));
    // Everything but the sauce fits the order, so the refusal can come from nothing else.
    sauceAndTop(player, bottleFor(order, false));
    EXPECT_FALSE(isAccepted()) << "the other sauce";
    EXPECT_EQ(layers().size(), 6u);
}

TEST_F(SandwichShop, FillingsAreDoneAfterASecondAndAHalfAndBurnAfterThirty) {
    for (const auto& [pile, sound, burnt, crackTime] :
         {std::tuple{kBeef, "nempel", "BeefGosong", 0.0}, std::tuple{kEgg, "telur", "TelorCipokGosong", 0.4}}) {
        SCOPED_TRACE(pile);
        bring(player, pile, onGrill(3));
        player.wait(crackTime + 1.3);
        EXPECT_TRUE(player.sees("Mentah.png", near(onGrill(0)))) << "also on a slot that has been used";
        // A raw filling can't be thrown away: this drag leaves it on the grill, where it is done
        // 0.2 seconds later.
        player.drag(onGrill(0), trashOf(player));
        player.wait(0.2);
        EXPECT_THAT(heard(), ElementsAre(sound, "mateng"));

        player.wait(18.3);
        EXPECT_TRUE(player.sees("TandaMatang"));
        player.wait(0.2);
        EXPECT_FALSE(player.sees("TandaMatang"));
        player.wait(9.8);
        EXPECT_FALSE(player.sees("Gosong"));
        player.wait(0.2);
        EXPECT_TRUE(player.sees(burnt, near(onGrill(0))));
        player.drag(onGrill(0), trashOf(player));
        player.events();
    }
}

TEST_F(SandwichShop, TheGrillHoldsFourAndAFreedSlotForgetsItsTimers) {
    for (int i = 0; i < 5; ++i) bring(player, kBeef, onGrill(0));
    EXPECT_EQ(heard().size(), 4u);
    player.wait(15);
    player.drag(onGrill(1), trashOf(player));
    bring(player, kEgg, onGrill(3));
    // The three old beefs are now at 31 seconds and burnt, the egg at 16 and still marked. A timer
    // left over from the beef thrown out of slot 1 would have burnt the egg or removed its mark.
    player.wait(16);
    EXPECT_EQ(player.count("BeefGosong"), 3);
    EXPECT_TRUE(player.sees("TelorCipokSaji", near(onGrill(1))));
    EXPECT_EQ(player.count("TandaMatang"), 1);
}

TEST_F(SandwichShop, AFillingThatBurnsInTheHandShowsBurntOnThePlateAndIsRefused) {
    bring(player, fillingFor(order), onGrill(0));
    stackUpToTomato(player);
    player.down(onGrill(0));
    // Frying goes on while the filling is held, so it passes its thirty seconds in the hand.
    player.wait(30);
    player.move(plate());
    player.up(plate());
    EXPECT_TRUE(player.sees("Gosong", near(plate())));
    sauceAndTop(player, bottleFor(order));
    EXPECT_EQ(layers().size(), 6u);
    EXPECT_FALSE(isAccepted());
}

TEST_F(SandwichShop, OfTwoPoursTheLaterGivesTheSauceButDoesNotUndoTheTopSlice) {
    stackUpToFilling(player, fillingFor(order));
    toast(player);
    bring(player, bottleFor(order, false), plate());
    // Thrown at the start of a pour, the plate stays: nothing is stacked again below, yet the
    // sandwich is accepted.
    player.drag(plate(), trashOf(player));
    player.wait(0.5);
    bring(player, bottleFor(order), plate());
    player.wait(0.25);
    player.drag(overToaster(), plate());
    player.wait(1.5);
    EXPECT_THAT(layers(), Contains(order.shows("Mayones") ? "Mayones" : "Saos"));
    EXPECT_TRUE(isAccepted());
}

TEST_F(SandwichShop, ALatePourDoesNotFillAPlateThatWasEmptied) {
    stackUpToFilling(player, kEgg);
    bring(player, kSauce, plate());
    player.wait(0.6);
    bring(player, kMayonnaise, plate());
    player.wait(0.25);
    // The second pour is 0.25 seconds old here, and its sauce must not land on the emptied plate.
    player.drag(plate(), trashOf(player));
    player.wait(1.5);
    EXPECT_THAT(layers(), IsEmpty());
    make(player, order);
    EXPECT_TRUE(isAccepted());
}

TEST_F(SandwichShop, PoursOntoBothPlatesEachFinishTheirOwn) {
    // The filling for plate 1 leaves slot 0 again, so the next one can use it. The two plates then
    // get different sauces, which would show up a mix-up.
    stackUpToFilling(player, kEgg, 1);
    stackUpToFilling(player, fillingFor(order));
    bring(player, bottleFor(order, false), plate(1));
    sauceAndTop(player, bottleFor(order));
    EXPECT_THAT(layers(1), Contains(order.shows("Mayones") ? "Saos" : "Mayones"));
    EXPECT_TRUE(isAccepted());
}

TEST_F(SandwichShop, APlateCaughtOnItsWayBackStillEndsAtItsPlace) {
    stackUpToTomato(player);
    player.drag(plate(), nowhere());
    // Catches the plate where it was just dropped, before it has glided home.
    player.drag(nowhere(), trashOf(player));
    player.wait(1);
    stackUpToTomato(player);
    EXPECT_THAT(layers(), ElementsAre("RotiSaji", "SeladaSaji", "TomatSaji"));
}

TEST_F(SandwichShop, ItsShorterShiftHasAStarRuleOfItsOwn) {
    constexpr int kStarsByHappyCustomers[] = {0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 5};
    for (int happy = 0; happy < std::ssize(kStarsByHappyCustomers); ++happy) {
        player.open(ScreenId::Sandwich);
        player.events();
        for (int i = 0; i < happy; ++i) Cook::of(ScreenId::Sandwich).serve(player, nextOrder(player).value());
        // Waits at most 120 times 5 seconds for the result, so a shift that never ends fails the
        // star check instead of hanging.
        for (int waits = 0; waits < 120 && !player.sees("PanelResult"); ++waits) player.wait(5);
        player.wait(2);
        EXPECT_EQ(player.count("BintangSemerbak"), kStarsByHappyCustomers[happy]) << happy << " happy";
        // The first customer was called as the screen opened.
        EXPECT_THAT(1 + std::ranges::count(player.heard(), "order"), ::testing::AnyOf(10, 11, 12));
    }
}

}  // namespace
}  // namespace kukivo
