/*
 * Checks that the exit screen ignores its buttons and the back key while it is still coming in,
 * and that afterwards review asks the host for the rating page while yes quits.
 */
#include "support/Player.h"

namespace kukivo {
namespace {

TEST(ExitScreen, NothingActsDuringItsEntrance) {
    Player player(ScreenId::Exit);
    player.wait(1);
    player.events();
    for (const auto* button : {"ButtonYes", "ButtonReview", "ButtonClose"}) player.tapOn(button);
    player.back();
    EXPECT_THAT(player.events(), IsEmpty());
}

TEST(ExitScreen, ReviewStaysAndYesQuits) {
    Player player;
    player.store().set("Bahasa", kEnglish);
    player.store().set("statusPurchase4", 2);
    player.open(ScreenId::Exit);
    // Past the entrance; after one second, as above, the taps would be ignored.
    player.wait(1.4);
    player.events();
    EXPECT_TRUE(player.sees("TitlePurchased_EN") && player.sees("TeksExit_EN"));
    EXPECT_FALSE(player.sees("ButtonNo"));

    player.tapOn("ButtonReview");
    EXPECT_THAT(player.events(), ElementsAre("host showRate", "sound sfx/touch.ogg"));
    player.tapOn("ButtonYes1_EN");
    EXPECT_TRUE(player.engine().hasQuit());
}

}  // namespace
}  // namespace kukivo
