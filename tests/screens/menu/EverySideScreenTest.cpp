/*
 * Runs the same two tests on five screens: the back key and the way-out button must lead to the
 * menu, and random play must not break the screen. The table at the end gives each screen its
 * button and the time it ignores the back key.
 */
#include "support/Monkey.h"

namespace kukivo {
namespace {

struct SideScreen {
    const char* name;
    ScreenId id;
    const char* wayOut;
    double deafFor = 0;  ///< The seconds in which the back key does nothing yet.
};

class EverySideScreen : public ::testing::TestWithParam<SideScreen> {};

TEST_P(EverySideScreen, ItsButtonAndTheBackKeyLeadToTheMenu) {
    Player player(GetParam().id);
    player.wait(GetParam().deafFor);
    player.back();
    EXPECT_EQ(player.screen(), "Scene02Menu");

    player.wait(0.3);
    player.open(GetParam().id);
    // Longer than the longest deaf time, 1.25 seconds, so the button already acts. The events are
    // then dropped so that "touch" can only come from the tap.
    player.wait(1.4);
    player.events();
    player.tapOn(GetParam().wayOut);
    EXPECT_EQ(player.screen(), "Scene02Menu");
    EXPECT_THAT(player.heard(), Contains("touch"));
}

TEST_P(EverySideScreen, OutlastsTheMonkey) {
    // The monkey may quit the game, so it plays many short visits, half of them in each language.
    constexpr int kVisitSeconds = 60;
    // Visits go on until their seconds reach the round's length: 600 would make 10. The visit
    // number seeds the monkey.
    for (uint32_t visit = 0; visit * kVisitSeconds < Monkey::roundLength(); ++visit) {
        Player player;
        player.store().set("Bahasa", visit % 2 == 0 ? kIndonesian : kEnglish);
        player.store().set("jumlahKoin", 900);
        player.open(GetParam().id);
        Monkey(player, 1 + visit).play(GetParam().id, kVisitSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(, EverySideScreen,
                         ::testing::Values(SideScreen{"Store", ScreenId::Store, "ButtonHome"},
                                           SideScreen{"Wheel", ScreenId::Wheel, "ButtonHome"},
                                           SideScreen{"Gate", ScreenId::Gate, "ButtonClose"},
                                           SideScreen{"Settings", ScreenId::Settings, "ButtonHome"},
                                           SideScreen{"Exit", ScreenId::Exit, "ButtonClose", 1.25}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kukivo
