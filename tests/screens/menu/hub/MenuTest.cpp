/*
 * Tests the menu, a panorama wider than the screen with nine stalls, by opening it with chosen
 * progress and then touching, waiting and checking what is seen, heard and saved. Many waits
 * follow one timetable: the opening ignores touches, newly earned games are saved about half a
 * second after it, and then each presentation turn lasts 2.4 seconds. Reading the events or sounds
 * also empties their record, so tests often do so just before the action they examine. The last
 * tests run long, looking for holes, growth and crashes.
 */
#include <map>

#include "engine/audio/SoundPlayer.h"
#include "engine/render/Image.h"
#include "support/Cook.h"
#include "support/Monkey.h"

namespace kukivo {
namespace {

// Seconds after which the tests count the opening as over and begin to touch.
constexpr double kOpening = 1.7;
// The furthest scroll is the screen's width minus this: 1024 - 5117 = -4093.
constexpr float kPanoramaWidth = 5117;
constexpr auto kToast = "press key back again to exit";

using Saved = std::map<std::string, int>;

/// A child at the menu, which has just been opened with that progress.
class Visitor : public Player {
public:
    // The progress goes into the store before the menu opens, because the menu builds its stalls
    // and decorations from it.
    explicit Visitor(const Saved& saved = {}, const HarnessOptions& options = {}) : Player(options) {
        for (const auto& [key, value] : saved) store().set(key, value);
        open(ScreenId::Menu);
    }

    /// The fir tree stands still at x = 71.
    float scroll() { return where("Cemara").x - 71; }

    /// Swipes across the empty sky until that x of the panorama is as near the screen's middle as it gets.
    void scrollTo(float x) {
        // The scroll that centres x, less the present one, is the distance to swipe. With a width
        // of 1024, x = 4104 and no scroll yet, it is 512 - 4104 = -3592.
        const float wanted = GlobalVar::winSize.width / 2 - x - scroll();
        down({500, 760});
        move({500 + wanted, 760});
        // Lets go far to the side, since a release less than a hundred from the start would count
        // as a tap.
        up({5000, 760});
    }

    void tapStall(int game) {
        // Stall 8 is made of several pictures that begin alike, so its tappable part needs the
        // full name.
        const auto name = fmt::format("Button{}", game == 8 ? "8DonatItunya" : std::to_string(game));
        // Taking the scroll away turns the position on the screen into one on the panorama, which
        // is what scrollTo expects.
        scrollTo(where(name).x - scroll());
        tapOn(name);
    }

    std::vector<int> greyStalls() {
        std::vector<int> grey;
        for (int game = 1; game <= 9; ++game) {
            // The first matching picture speaks for the stall; any tint other than white means it
            // is still locked.
            if (find(fmt::format("Button{}", game)).front().node->color() != kWhite) grey.push_back(game);
        }
        return grey;
    }

    // The flags count from 0, so game 3 is kept under UnlockGame-2.
    bool hasUnlocked(int game) { return store().getBool(fmt::format("UnlockGame-{}", game - 1)); }
    bool hearsMusic() { return engine().sound().isMusicPlaying(); }

    // Finds out by trying: where scrolling is allowed, the panorama is left up to 150 further
    // along. At its right end the answer would be false as well.
    bool canScroll() {
        const float before = scroll();
        drag({700, 760}, {550, 760});
        return scroll() != before;
    }
};

TEST(Menu, AFirstDayLeadsFromTheSplashThroughAShiftAndBackWithItsEarnings) {
    Player player({.country = "Indonesia"});
    ASSERT_TRUE(player.waitUntil([&] { return player.screen() == "Scene02Menu"; }, 20));
    player.wait(2);
    player.tapOn("Button1IceCream");
    ASSERT_EQ(player.screen(), "Scene07Game1");

    const auto served = Cook::of(ScreenId::IceCream).playShift(player).size();
    player.wait(8);
    player.tap(player.find("ButtonHome").back().box.centre());
    ASSERT_EQ(player.screen(), "Scene02Menu");
    player.wait(1);
    // Each customer served is worth 5 coins, and the tally is padded to four digits: 12 served
    // would read 0060.
    EXPECT_TRUE(player.reads(fmt::format("{:04}", 5 * served)));
    EXPECT_TRUE(player.reads("5"));
}

TEST(Menu, ThePanoramaSlidesInAndThenScrollsBetweenItsEnds) {
    for (const float width : {1366.f, 1024.f}) {
        Visitor child({}, {.size = {width, 768}});
        EXPECT_EQ(child.scroll(), -1025);
        child.wait(1);
        // Neither this swipe nor the back key may have an effect while the panorama slides in; the
        // scroll still ends at 0 and no toast appears.
        child.drag({700, 760}, {300, 760});
        child.back();
        child.wait(1);
        EXPECT_NEAR(child.scroll(), 0, 0.01) << "the opening takes no touch";
        EXPECT_THAT(child.events(), Not(Contains(HasSubstr(kToast))));

        child.drag({500, 760}, {900, 760});
        EXPECT_EQ(child.scroll(), 0);
        child.drag(child.where("ButtonShop"), {100, 600});
        EXPECT_EQ(child.scroll(), 0) << "a button keeps its touch";
        // Only the sideways part of the swipe scrolls. The shop button moves along by 300, while
        // the settings button is fixed to the screen.
        child.drag({900, 760}, {600, 400});
        EXPECT_EQ(child.where("Cemara").x, 71 - 300);
        EXPECT_EQ(child.where("ButtonShop"), (Vec2{364 - 300, 219}));
        EXPECT_EQ(child.where("ButtonSettings"), (Vec2{240, 715}));
        // Lies beyond the panorama, so the scroll has to stop at the right end.
        child.scrollTo(9000);
        EXPECT_EQ(child.scroll(), width - kPanoramaWidth);
    }
}

TEST(Menu, OnlyAReleaseLessThanAHundredToTheSideIsATap) {
    const std::pair<Vec2, const char*> kTravels[] = {
        {{99, 0}, "Scene07Game1"}, {{100, 0}, "Scene02Menu"}, {{0, -400}, "Scene07Game1"}};
    for (const auto& [travel, screen] : kTravels) {
        Visitor child;
        child.wait(kOpening);
        // The release is at the same spot of the first stall each time and just the start varies.
        // A start 99 to the side still taps and 100 does not, while 400 in height makes no
        // difference.
        child.drag(Vec2{819, 225} - travel, {819, 225});
        EXPECT_EQ(child.screen(), screen) << travel.x;
    }

    Visitor child;
    child.wait(kOpening);
    child.down({819, 225});
    child.engine().stage().cancelTouch();
    child.wait(0.1);
    EXPECT_EQ(child.screen(), "Scene02Menu") << "a touch that is taken away is no tap";
}

TEST(Menu, EveryStallAndButtonLeadsToItsOwnScreen) {
    // Only the expected screen can be reached, and it is a blank one.
    const auto leadsTo = [](ScreenId target, const std::function<void(Visitor&)>& touch) {
        const ScreenEntry only[] = {{target, "Blank", [] { return std::make_unique<Scene>(); }}};
        Visitor child({{"TotalBintang", 200}});
        // With 200 stars, games 2 to 9 are all newly earned, so eight turns of 2.4 seconds must
        // pass before a touch counts. That makes 21.9 seconds in all.
        child.wait(kOpening + 0.5 + 8 * 2.4 + 0.5);
        child.events();
        // Comes after the opening, because the menu itself has to be created from the real table.
        setScreenTable(only);
        touch(child);
        EXPECT_THAT(child.heard(), Contains("touch"));
        return child.screen() == "Blank";
    };
    for (int game = 1; game <= 9; ++game) {
        EXPECT_TRUE(leadsTo(ScreenId(game), [game](Visitor& child) { child.tapStall(game); })) << game;
    }
    // The settings button leads to the gate first, and the shop has two ways in, its button and
    // its house.
    const std::pair<const char*, ScreenId> kButtons[] = {{"ButtonWheel", ScreenId::Wheel},
                                                         {"ButtonSettings", ScreenId::Gate},
                                                         {"ButtonShop", ScreenId::Store},
                                                         {"ShopHouse", ScreenId::Store}};
    for (const auto& [picture, target] : kButtons) {
        EXPECT_TRUE(leadsTo(target, [name = picture](Visitor& child) { child.tapOn(name); })) << picture;
    }
}

TEST(Menu, ALockedStallShowsItsCostAndOnlyHopsItsPadlock) {
    // One star short of the 15 that game 2 costs. The flag belongs to game 3, which costs 30 and
    // must stay locked in spite of it.
    Visitor child({{"TotalBintang", 14}, {"UnlockGame-2", 1}});
    child.wait(3);
    EXPECT_THAT(child.greyStalls(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9)) << "a flag without the stars opens nothing";
    for (const char* cost : {"15", "30", "60", "75", "90", "120", "150", "200"}) EXPECT_TRUE(child.reads(cost)) << cost;
    EXPECT_FALSE(child.sees("DialogBox"));

    const float rest = child.where("Gembok").y;
    child.events();
    child.tapStall(2);
    // Falls into the first hop. If hops added up, the padlock would be higher than 25 above its
    // rest at the check below.
    child.tapStall(2);
    child.wait(0.4);
    EXPECT_NEAR(child.where("Gembok").y, rest + 25, 1) << "a second tap adds no second hop";
    EXPECT_THAT(child.heard(), IsEmpty());
    child.wait(1.6);
    EXPECT_NEAR(child.where("Gembok").y, rest, 0.01);
    EXPECT_EQ(child.screen(), "Scene02Menu");
}

TEST(Menu, NewlyEarnedGamesAreSavedAtOnceAndPresentedInTurn) {
    // Games 2 and 4 are open already. 75 stars also pay for games 3 and 5, which cost 30 and 75,
    // so those two are new.
    Visitor child({{"TotalBintang", 75}, {"UnlockGame-1", 1}, {"UnlockGame-3", 1}});
    const Rect middle = Rect::around(framed({512, 384}), {2, 2});
    // At 2.1 seconds nothing is saved yet; at 2.2 both flags are there, before the first
    // presentation. A child who leaves midway therefore loses no game.
    child.wait(kOpening + 0.4);
    EXPECT_FALSE(child.hasUnlocked(3));
    child.wait(0.1);
    EXPECT_TRUE(child.hasUnlocked(3) && child.hasUnlocked(5));
    EXPECT_FALSE(child.hasUnlocked(6));

    // Now 0.8 seconds into the first turn: the stall is centred but still grey. The next 0.2
    // seconds bring the sound and the colour.
    child.wait(0.8);
    EXPECT_TRUE(child.sees("Button3Sandwich", middle));
    EXPECT_THAT(child.greyStalls(), ElementsAre(3, 5, 6, 7, 8, 9));
    child.events();
    child.wait(0.2);
    EXPECT_THAT(child.heard(), ElementsAre("cringresult"));
    EXPECT_THAT(child.greyStalls(), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_FALSE(child.canScroll());

    // The turns begin at 2.2, 4.6 and 7.0 seconds, for games 3, 4 and 5. This reaches 7.9, inside
    // the third one.
    child.wait(2 * 2.4 - 0.1);
    EXPECT_TRUE(child.sees("Button5Salad", middle)) << "game 4, open already, keeps its turn";
    EXPECT_THAT(child.greyStalls(), ElementsAre(6, 7, 8, 9));
    child.wait(1.7);
    EXPECT_FALSE(child.sees("DialogBox"));
    EXPECT_TRUE(child.canScroll());

    // Opening the menu again shows padlocks for games 6 to 9 and no dialog, since the new flags
    // were saved.
    child.open(ScreenId::Menu);
    EXPECT_EQ(child.count("Gembok"), 4);
    child.wait(3);
    EXPECT_FALSE(child.sees("DialogBox")) << "nothing is presented twice";
}

TEST(Menu, TheDonutStallComesOpenWithItsWheelAndItsSign) {
    Saved saved{{"TotalBintang", 150}};
    // Flags 1 to 6 stand for games 2 to 7, which leaves game 8, at 150 stars, as the only one to
    // present.
    for (int flag = 1; flag <= 6; ++flag) saved[fmt::format("UnlockGame-{}", flag)] = 1;
    Visitor child(saved);
    const auto colours = [&child] {
        std::vector<Color> colours;
        for (const char* part : {"Button8DonatItunya", "Button8DonatKurungan", "Button8DonatTeks"}) {
            colours.push_back(child.find(part).front().node->color());
        }
        return colours;
    };
    child.wait(kOpening + 0.5 + 0.8);
    // Says that none of the three parts is white yet, so that no part comes open ahead of the
    // others.
    EXPECT_THAT(colours(), Not(Contains(kWhite)));
    child.wait(0.2);
    EXPECT_THAT(colours(), ElementsAre(kWhite, kWhite, kWhite)) << "at the padlock's burst";
}

TEST(Menu, TheMusicSwitchIsHeardAtOnceAndRemembered) {
    Visitor child;
    child.wait(kOpening + 2.4);
    EXPECT_FALSE(child.hearsMusic()) << "the title speaks first";
    child.wait(0.2);
    EXPECT_TRUE(child.hearsMusic());
    child.tapOn("ButtonMute2");
    EXPECT_FALSE(child.hearsMusic());

    child.open(ScreenId::Menu);
    // Well past the 4.3 seconds at which the music was heard on the first visit, so the silence
    // here comes from the remembered switch.
    child.wait(6);
    EXPECT_FALSE(child.hearsMusic());
    child.tapOn("ButtonMute1");
    EXPECT_TRUE(child.hearsMusic());
    EXPECT_TRUE(child.store().getBool("MUSIC"));
}

TEST(Menu, ACutScenePausesTheMusicAndDoesNotBringBackWhatWasSwitchedOff) {
    Visitor child;
    child.wait(5);
    // Enough for game 2, so the next opening runs its presentation, which pauses the music.
    child.store().set("TotalBintang", 15);
    child.open(ScreenId::Menu);
    child.wait(kOpening + 1);
    EXPECT_FALSE(child.hearsMusic());
    child.tapOn("ButtonMute2");
    // The presentation is over by now, and its end must not restart music that was switched off
    // during it.
    child.wait(4);
    EXPECT_FALSE(child.hearsMusic());
}

TEST(Menu, TheLanguageButtonReloadsOnceInTheOtherLanguage) {
    Visitor child;
    child.tapOn("ButtonLang_ID");
    child.wait(5);
    EXPECT_EQ(child.saved("Bahasa"), kIndonesian) << "not during the opening";

    child.tapOn("ButtonLang_ID");
    // A second change would lead back to Indonesian, so the English title below shows that one tap
    // counted.
    child.tapOn("ButtonLang_ID");
    child.wait(0.5);
    EXPECT_EQ(child.screen(), "Scene01Loading");
    EXPECT_FALSE(child.hearsMusic());
    ASSERT_TRUE(child.waitUntil([&] { return child.screen() == "Scene02Menu"; }, 5));
    child.events();
    child.wait(2);
    EXPECT_TRUE(child.sees("Title_EN") && child.sees("ButtonLang_EN"));
    EXPECT_THAT(child.events(), Contains("sound sfx/voices_en/title.ogg"));
}

TEST(Menu, WithoutAnExitPictureTheBackKeyQuitsWhenPressedTwiceInTime) {
    Visitor child;
    child.wait(kOpening);
    // The first pause is too long, so the second press merely shows the toast again. The third
    // comes 1.4 seconds after that and quits.
    for (const double pause : {1.5, 1.4}) {
        child.back();
        EXPECT_THAT(child.events(), Contains(HasSubstr(kToast)));
        EXPECT_FALSE(child.engine().hasQuit());
        child.wait(pause);
    }
    child.back();
    EXPECT_TRUE(child.engine().hasQuit());
}

TEST(Menu, ItShowsWhatIsInUseAndInIndonesiaTheAdPlane) {
    // State 2 shows the purchased picture. State 1, owned but not in use, shows the default one,
    // and so does the snowman, which has no entry at all.
    Visitor child({{"statusPurchase0", 2},
                   {"statusPurchase1", 1},
                   {"statusPurchase3", 2},
                   {"statusPurchase4", 2},
                   {"Bahasa", kEnglish},
                   {"DRESS3", 1}},
                  {.country = "Indonesia"});
    for (const char* picture : {"CemaraPurchased", "KeretaDefault", "SnowmanDefault", "TiangPurchased",
                                "TitlePurchased_EN", "Chara3B", "Chara2A", "PesawatIklan"}) {
        EXPECT_TRUE(child.sees(picture)) << picture;
    }
}

TEST(Menu, TheTitleAndTheChildrenAnswerATapUnlessTheyAreStillAtIt) {
    Visitor child;
    child.wait(3);
    EXPECT_FALSE(child.sees("PesawatIklan"));
    child.events();
    // The title is still speaking and gives no answer. Of the two taps on the child, one is
    // answered, because the second meets it still cheering.
    child.tapOn("Title_ID");
    child.tapOn("Chara1");
    child.tapOn("Chara1");
    EXPECT_THAT(child.heard(), ElementsAre("senang1"));
    EXPECT_TRUE(child.sees("Chara1ASenang"));

    // Long enough for the title to finish with its second line and for the child to return to
    // idling, so both answer again.
    child.wait(8);
    EXPECT_THAT(child.heard(), ElementsAre(HasSubstr("title_sub")));
    child.tapOn("Title_ID");
    child.tapOn("Chara1AIdle");
    child.scrollTo(4104);
    child.tapOn("Chara5");
    EXPECT_THAT(child.heard(), ElementsAre("title", "senang1", "senang5"));
}

TEST(Menu, TheBackdropsLeaveNoHole) {
    constexpr int kBelowTheTallies = 80;  // Their digits are the only black on the screen.
    Visitor child;
    child.wait(kOpening);
    // The half puts every other stop between two pixels, where a seam between neighbouring
    // backdrops would show. Running past the panorama's width makes sure that its right end is
    // looked at.
    for (float x = 0; x < kPanoramaWidth + 1000; x += 1000.5f) {
        child.scrollTo(x);
        const Image shot = child.engine().snapshot();
        int bare = 0;
        for (int row = kBelowTheTallies; row < shot.height(); ++row) {
            // The comparison adds 1 for a black pixel and 0 otherwise, so one uncovered pixel is
            // enough to fail.
            for (int column = 0; column < shot.width(); ++column) bare += shot.at(column, row) == kBlack;
        }
        EXPECT_EQ(bare, 0) << "around " << x;
    }
}

// Counts the node itself and everything below it; a node without children gives 1.
int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

TEST(Menu, TenMinutesAddNoNodesAndLeadNothingOffItsPath) {
    Visitor child({}, {.country = "Indonesia"});
    child.wait(kOpening + 10);
    // Taken ten seconds after the opening, as the number to compare with at the end.
    const int nodesAtFirst = countNodes(*child.engine().stage().scene());

    struct Extent {
        std::string picture;
        Vec2 low, high;
    };
    // Where each thing has been in 150 s, which is longer than any loop but the clouds' round.
    const auto watch = [&child] {
        std::map<const Node*, Extent> extents;
        // 1500 steps of 0.1 seconds make the 150. Two such watches with 300 seconds between them
        // add up to the ten minutes.
        for (int step = 0; step < 1500; ++step, child.wait(0.1)) {
            for (const Shown& shown : child.nodes()) {
                if (shown.picture.find("Asap") != std::string::npos) continue;
                const bool isCloud = shown.picture.find("Awan") != std::string::npos;
                // A cloud's x is set to 0, because its round is longer than the watch and two
                // watches would see different parts of it. Its height is still compared.
                const Vec2 at{isCloud ? 0 : shown.node->position().x, shown.node->position().y};
                // The first sample becomes both the low and the high corner, and later ones can
                // only widen that box.
                auto& [picture, low, high] = extents.try_emplace(shown.node, shown.picture, at, at).first->second;
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
        }
        return extents;
    };
    const auto early = watch();
    child.wait(300);
    for (const auto& [node, late] : watch()) {
        // Throws for a node that the first watch did not meet, so a thing replaced by a new one
        // fails the test too.
        const Extent& first = early.at(node);
        // Samples of a fast traveller fall up to a step apart.
        const Vec2 span = first.high - first.low;
        // Something moving 400 a second covers 40 between two samples, so wide travellers get that
        // much tolerance and the others 4.
        EXPECT_NEAR(late.low.x, first.low.x, span.x > 400 ? 40 : 4) << late.picture;
        EXPECT_NEAR(late.high.x, first.high.x, span.x > 400 ? 40 : 4) << late.picture;
        EXPECT_NEAR(late.low.y, first.low.y, span.y > 400 ? 20 : 4) << late.picture;
        EXPECT_NEAR(late.high.y, first.high.y, span.y > 400 ? 20 : 4) << late.picture;
    }
    EXPECT_EQ(countNodes(*child.engine().stage().scene()), nodesAtFirst);
    // Makes up for the x left out above: no cloud may have drifted further right than 5151.
    for (const Shown& cloud : child.find("Awan")) EXPECT_LT(cloud.box.centre().x, 5051 + 100);
}

TEST(Menu, SurvivesAToddler) {
    // The monkey may quit the game, so it plays many short visits.
    constexpr int kVisitSeconds = 30;
    // Adds visits until their seconds fill the round: a length of 100 would give the seeds 0 to 3.
    for (uint32_t seed = 0; seed * kVisitSeconds < Monkey::roundLength(); ++seed) {
        // The same seed goes to the game and to the monkey. With 100 stars, games 2 to 6 are newly
        // earned, so presentations fall into the visits as well.
        Visitor child({{"TotalBintang", 100}}, {.seed = seed, .country = "Indonesia"});
        Monkey(child, seed).play(ScreenId::Menu, kVisitSeconds);
    }
}

}  // namespace
}  // namespace kukivo
