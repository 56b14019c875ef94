/*
 * Runs the fries stall by drags and checks where boxes settle, how the fryer counts and times its
 * portions, and when a box may be seasoned or handed over. make goes through prepare, which sets a
 * box, fills it and shakes salt or pepper over it; each of these steps works on the first box, at
 * the left end of the table. That end must therefore be free beforehand, which clearUp sees to.
 * Small and big boxes share the table but have different places, and many of the expected results
 * follow from that.
 */
#include <map>

#include "support/Cook.h"

namespace kukivo {
namespace {

constexpr auto kSmall = "Kecil";
constexpr auto kBig = "Besar";
constexpr auto kSalt = "Garam";
constexpr auto kPepper = "Lada";

/// A point inside the box at that place. The big boxes' places, L and R, are reached through A and C.
Vec2 at(char place) {
    // 'A' gives 430, 'B' 512 and 'C' 594. The big boxes are centred at 443 and 571, near enough to
    // A and C to be gripped there.
    return framed({430.f + 82 * float(place - 'A'), 255});
}

Vec2 crate() {
    return framed({880, 130});
}

Vec2 oil() {
    return framed({871, 235});
}

void setBox(Player& player, const char* size) {
    // The box is let go over the middle every time, and the table decides which place it gets.
    player.drag(player.where(fmt::format("Kardus{}Tumpukan", size)), at('B'));
}

void fillFirstBox(Player& player, int portions) {
    // All the portions go in before the wait, so they fry side by side and 1.5 seconds does for
    // the lot.
    for (int i = 0; i < portions; ++i) player.drag(crate(), oil());
    player.wait(1.5);
    // The cooked portion is looked up anew each time, because the one before has left the oil.
    for (int i = 0; i < portions; ++i) player.drag(player.where("KentangCelupMatang"), at('A'));
}

void shake(Player& player, const char* seasoning) {
    player.drag(player.where(fmt::format("/Botol{}", seasoning)), at('A') + Vec2{0, 100});
}

void prepare(Player& player, bool isBig, const char* seasoning) {
    setBox(player, isBig ? kBig : kSmall);
    // A big box is full with two portions and a small one with one. The shaker refuses a box that
    // is not full.
    fillFirstBox(player, isBig ? 2 : 1);
    shake(player, seasoning);
    // The box cannot be taken while the shaker is over it.
    player.wait(1.3);
}

Vec2 make(Player& player, const SeenOrder& order) {
    prepare(player, order.shows(kBig), order.shows(kSalt) ? kSalt : kPepper);
    return at('A');
}

void clearUp(Player& player) {
    player.wait(1.5);
    // A and C also reach the big boxes at L and R, so three drags clear the table whatever stands
    // on it.
    for (const char place : {'A', 'B', 'C'}) player.drag(at(place), trashOf(player));
}

const HiredCook kCook({ScreenId::Fries, "Fries", make, clearUp, 2 * 2});

/// The places of the empty boxes on the table, in alphabetical order.
std::string takenPlaces(Player& player) {
    const std::map<float, char> names{{430, 'A'}, {512, 'B'}, {594, 'C'}, {443, 'L'}, {571, 'R'}};
    std::string places;
    // Taking off the frame's shift gives the design position back. The key must match exactly, and
    // at() throws for a box that rests anywhere else, for instance one still sliding.
    for (const auto& box : player.find("Kosong")) places += names.at(box.box.centre().x - GlobalVar::relativeSize.x);
    std::ranges::sort(places);
    return places;
}

class FriesStall : public ::testing::Test {
protected:
    void SetUp() override {
        player.wait(2.1);
        player.events();
    }

    // Looks from 356 to 667 across and from 216 to 326 in height, so the same picture elsewhere on
    // the screen does not count.
    bool onTable(std::string_view picture) { return player.sees(picture, framedArea({356, 216, 311, 110})); }

    Player player{ScreenId::Fries};
};

TEST_F(FriesStall, BoxesGoToTheirPlacesAndNeverOntoEachOther) {
    // s and b set down a small and a big box, A to C throw away the box there, and ~ sends the one at B sliding home.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ssss", "ABC"},  {"sb", "AR"},      {"sbs", "AR"},      {"ssb", "AB"},     {"bss", "CL"},
        {"bb", "LR"},     {"ssAb", "B"},     {"ssABb", "L"},     {"sssBb", "AC"},   {"sssBs", "ABC"},
        {"bsAss", "ABC"}, {"bsAssAb", "BC"}, {"bsAssCs", "ABC"}, {"sssABbs", "CL"}, {"ssA~b", "B"},
    };
    for (const auto& [steps, places] : cases) {
        // Opening the screen again gives every case an empty table.
        player.open(ScreenId::Fries);
        for (const char step : steps) {
            if (step == 's' || step == 'b') {
                setBox(player, step == 's' ? kSmall : kBig);
            } else if (step == '~') {
                player.drag(at('B'), framed({700, 600}));
            } else {
                player.drag(at(step), trashOf(player));
            }
        }
        player.wait(0.5);
        EXPECT_EQ(takenPlaces(player), places) << steps;
    }
}

TEST_F(FriesStall, ABoxThatMissesTheTrayVanishesAndOneInTheTrashIsGone) {
    player.drag(player.where("KardusKecilTumpukan"), framed({512, 150}));
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_EQ(takenPlaces(player), "");

    setBox(player, kBig);
    fillFirstBox(player, 1);
    player.events();
    player.down(at('A'));
    player.move(trashOf(player));
    EXPECT_TRUE(player.sees("Trash1_02"));
    player.up(trashOf(player));
    setBox(player, kBig);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik", "trash", "drop"));
    fillFirstBox(player, 1);
    // The box in the bin held one portion too, so a leftover would make this one show two.
    EXPECT_TRUE(onTable("BesarIsi1")) << "the next box starts empty";
}

TEST_F(FriesStall, TheFryerHoldsAndCountsEightPortions) {
    player.drag(crate(), framed({512, 130}));
    EXPECT_TRUE(player.reads("0"));
    // Nine drags for eight spots: the last portion finds no room and makes no "nempel".
    for (int i = 0; i < 9; ++i) player.drag(crate(), oil());
    player.wait(1.5);

    const auto heard = player.heard();
    EXPECT_EQ(std::ranges::count(heard, "nempel"), 8);
    EXPECT_EQ(std::ranges::count(heard, "mateng"), 8);
    EXPECT_EQ(player.count("TandaMatang"), 8);
    EXPECT_TRUE(player.reads("8"));

    setBox(player, kSmall);
    player.drag(oil(), at('A'));
    EXPECT_TRUE(player.reads("7"));
    player.drag(crate(), oil());
    EXPECT_TRUE(player.reads("8")) << "the spot is free again";
}

TEST_F(FriesStall, APortionIsTakenOnlyWhenDoneAndReturnsIfNoBoxHasRoom) {
    const auto canBeLifted = [this](Vec2 portion) {
        player.down(portion);
        const bool isLifted = player.sees("KentangMatang");
        // The portion is let go over the small box, which is full already, so it goes back to the
        // oil after each try.
        player.up(at('A'));
        return isLifted;
    };
    setBox(player, kSmall);
    fillFirstBox(player, 1);
    player.drag(crate(), oil());
    const Vec2 portion = player.where("KentangCelupMentah");
    player.wait(1.4);
    EXPECT_FALSE(canBeLifted(portion));
    // Brings the frying time to 1.5 seconds; at 1.4 the portion could not be lifted yet.
    player.wait(0.1);
    player.events();
    EXPECT_TRUE(canBeLifted(portion));

    EXPECT_THAT(player.heard(), ElementsAre("bendabalik"));
    // The counter includes the portion while it is still on its way back, but it cannot be caught
    // until it has landed.
    EXPECT_TRUE(player.reads("1"));
    EXPECT_TRUE(player.sees("TandaMatang"));
    EXPECT_FALSE(canBeLifted(portion));
    player.wait(0.5);
    EXPECT_TRUE(player.sees("KentangCelupMatang"));
    EXPECT_TRUE(canBeLifted(portion));
}

TEST_F(FriesStall, TheOilSizzlesFromTheFirstPortionOn) {
    player.drag(crate(), oil());
    player.drag(crate(), oil());
    // The sound repeats every 3.75 seconds, so it comes at 0, 3.75 and 7.5. The second portion
    // starts no series of its own, which would raise the count above three.
    player.wait(2 * 3.75);
    EXPECT_EQ(std::ranges::count(player.heard(), "pemanggang"), 3);
}

TEST_F(FriesStall, OnlyAFullBoxIsSeasonedOnceAndItWaitsForTheShaker) {
    setBox(player, kBig);
    fillFirstBox(player, 1);
    player.events();
    // One portion only half fills a big box, so the shaker turns back.
    shake(player, kSalt);
    EXPECT_THAT(player.heard(), ElementsAre("bendabalik"));

    fillFirstBox(player, 1);
    shake(player, kSalt);
    // The salt is still being shaken, so the pepper has no effect, and neither has the drag to the
    // bin.
    shake(player, kPepper);
    player.drag(at('A'), trashOf(player));
    EXPECT_TRUE(onTable("BesarGaram"));
    player.wait(1.3);
    EXPECT_EQ(player.where("/BotolGaram"), framed({171, 247}));
    EXPECT_EQ(player.count("BayanganBotol"), 2);
}

TEST(FriesPoster, KeepsTheTopsOfTheShakersThatItHangsOver) {
    const auto liftsShaker = [](Player&& player) {
        // The tip of the pepper shaker, which the poster covers where it is shown.
        const Vec2 tip = framed({85, 292});
        player.wait(2.1);
        player.down(tip);
        // Two shadows are shown while both shakers stand in their places, so a single one means
        // that one has been lifted.
        const bool isLifted = player.count("BayanganBotol") == 1;
        player.up(tip);
        player.down(tip - Vec2{0, 40});
        EXPECT_EQ(player.count("BayanganBotol"), 1) << "below the poster it is there to be taken";
        return isLifted;
    };
    EXPECT_FALSE(liftsShaker(Player(ScreenId::Fries, {.country = "Indonesia"})));
    EXPECT_TRUE(liftsShaker(Player(ScreenId::Fries)));
}

TEST_F(FriesStall, AWrongOrUnseasonedBoxAngersAndSlidesBack) {
    const SeenOrder order = *orderAt(player, 0);
    const bool isBig = order.shows(kBig);
    const auto expectRefusal = [&](const char* box) {
        player.events();
        player.drag(at('A'), order.customer);
        // The fryer may be sizzling at the same time, so other sounds are allowed beside these
        // two.
        EXPECT_THAT(player.heard(), ::testing::IsSupersetOf({HasSubstr("marah"), HasSubstr("bendabalik")})) << box;
        player.wait(1);
        EXPECT_TRUE(onTable(box));
    };
    setBox(player, isBig ? kBig : kSmall);
    fillFirstBox(player, isBig ? 2 : 1);
    expectRefusal("Isi");

    // The full box that was just refused is used again, now with the seasoning that the order does
    // not want.
    const char* wrongSeasoning = order.shows(kSalt) ? kPepper : kSalt;
    shake(player, wrongSeasoning);
    player.wait(1.3);
    expectRefusal(wrongSeasoning);

    clearUp(player);
    // This time the seasoning is right and the size wrong, so each of the two is shown to matter
    // by itself.
    prepare(player, !isBig, order.shows(kSalt) ? kSalt : kPepper);
    expectRefusal(isBig ? kSmall : kBig);
    EXPECT_EQ(player.saved("jumlahKoin"), 0);
}

}  // namespace
}  // namespace kukivo
