/*
 * Checks what the application does around its screens: fitting the window, going to the
 * background, and opening and leaving screens. Each test runs a complete game through a Player and
 * looks at the global layout values, the music, the pictures shown or the events reported to the
 * host.
 */
#include "app/ScreenTable.h"
#include "services/VantoAudio.h"
#include "support/Player.h"

namespace kukivo {
namespace {

// The height is always 768 and the width follows the window's shape, up to 1366: 2400 x 1080 would
// give about 1707 and is cut. The offset is half of what the width exceeds 1024 by, so 1366 gives
// 171 and 960 gives -32.
TEST(Application, FitsTheLayoutFrameIntoAnyWindow) {
    const std::tuple<Size, float, float> cases[] = {{{1366, 768}, 1366, 171},
                                                    {{1920, 1080}, 1366, 171},
                                                    {{2400, 1080}, 1366, 171},
                                                    {{2048, 1536}, 1024, 0},
                                                    {{1280, 1024}, 960, -32}};
    for (const auto& [window, width, offset] : cases) {
        const Player player({.size = window});
        EXPECT_EQ(GlobalVar::winSize, (Size{width, 768}));
        EXPECT_EQ(GlobalVar::relativeSize, (Vec2{offset, 0}));
    }
}

TEST(Application, TheBackgroundStopsTimeAndResumesOnlyMusicThatItPaused) {
    Player player(ScreenId::IceCream);
    player.background();
    player.wait(5);
    EXPECT_FALSE(player.sees("BalonKata"));
    EXPECT_FALSE(VantoAudio::isBackgroundMusicPlaying());
    player.foreground();
    EXPECT_TRUE(VantoAudio::isBackgroundMusicPlaying());

    // The game has paused the music itself before leaving, so coming back must not start it.
    VantoAudio::pauseBackgroundMusic();
    player.background();
    player.foreground();
    EXPECT_FALSE(VantoAudio::isBackgroundMusicPlaying());
}

TEST(Application, EveryScreenOpensInBothLanguagesAndReportsItsName) {
    Player player({.country = "Indonesia"});
    for (const int language : {kIndonesian, kEnglish}) {
        player.store().set("Bahasa", language);
        for (const auto& screen : screenTable()) {
            ASSERT_TRUE(player.open(screen.id));
            EXPECT_THAT(player.events(), Contains(std::string("host logScreen ") + screen.className));
            player.wait(3);
            // Reading the events also empties the list, so that the next screen is judged by its
            // own report alone.
            player.events();
        }
    }
}

// The back key asks for the menu, whose entry now yields a null scene. The old screen must stay on
// stage and still react to a drag.
TEST(Application, AScreenThatGivesNoSceneLeavesTheRunningOneUsable) {
    Player player(ScreenId::IceCream);
    static constexpr ScreenEntry kBroken[] = {{ScreenId::Menu, "Broken", [] { return std::unique_ptr<Scene>(); }}};
    setScreenTable(kBroken);
    player.back();
    player.wait(2.1);
    EXPECT_EQ(player.count("BalonKata"), 2);
    player.drag(player.where("Wadah1a"), framed({797, 250}));
    EXPECT_THAT(player.heard(), Contains("drop"));
}

}  // namespace
}  // namespace kukivo
