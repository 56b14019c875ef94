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
    player.wait(1.4);
    player.events();
    player.tapOn(GetParam().wayOut);
    EXPECT_EQ(player.screen(), "Scene02Menu");
    EXPECT_THAT(player.heard(), Contains("touch"));
}

TEST_P(EverySideScreen, OutlastsTheMonkey) {
    for (const int language : {kIndonesian, kEnglish}) {
        Player player;
        player.store().set("Bahasa", language);
        player.store().set("jumlahKoin", 900);
        player.open(GetParam().id);
        Monkey(player, 1 + language).play(GetParam().id, Monkey::roundLength() / 2);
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
