/*
 * Plays the game against the loopback ad services and checks what the screens show, which
 * addresses a tap opens and how many impressions and views are reported. openMenu builds on
 * startAndFetch, so the first ad fetch is over before the menu appears.
 */
#include "ads/AdServices.h"
#include "app/ScreenTable.h"

namespace kukivo {
namespace {

class AdsOnScreen : public AdServices {
protected:
    void openMenu(int language = kIndonesian) {
        startAndFetch();
        // Has to follow startAndFetch, which builds a new player, and to come before the menu
        // opens in that language.
        player->store().set("Bahasa", language);
        player->open(ScreenId::Menu);
        pass(2);
    }
};

TEST_F(AdsOnScreen, ThePlaneAndEachPanelShowTheNativeAdWithOneImpression) {
    int impressions = 0;
    for (const auto& [screen, className, scene] : screenTable()) {
        // The candy grill's monitor shows a picture of its own.
        if (screen > ScreenId::Cake || screen == ScreenId::Candy) continue;
        SCOPED_TRACE(className);
        startAndFetch({.country = "Indonesia"});
        // The second visit shows the ad again but must not add an impression.
        for (int visit = 0; visit < 2; ++visit) {
            player->open(screen);
            EXPECT_TRUE(player->waitUntil([this] { return player->reads(kAdTitle); }, 10));
        }
        player->settle();
        // The server outlives the restarted games, so its count runs on, by one for each screen.
        EXPECT_EQ(net.count("/seen"), ++impressions);
    }
    // The menu and the nine games less Candy: 1 + 9 - 1.
    EXPECT_EQ(impressions, 9);
}

TEST_F(AdsOnScreen, TheMenusSidePanelLeadsToTheAppsAndToBothWebScreens) {
    openMenu();
    player->tapOn("unit2");
    EXPECT_THAT(opened(), ElementsAre(clickUrl(2)));
    for (const auto& [button, screen] :
         {std::pair{"PanelMoreGames", "SceneMore"}, {"PanelToko.png", "SceneTokoVanto"}}) {
        player->tapOn(button);
        pass(0.5);
        EXPECT_EQ(player->screen(), screen);
        player->back();
        pass(2);
        EXPECT_EQ(player->screen(), "Scene02Menu");
    }
}

TEST_F(AdsOnScreen, TheBackKeyOpensAndClosesTheExitDialogOfTheLanguage) {
    for (const auto& [language, id] : {std::pair{kIndonesian, 5}, {kEnglish, 6}}) {
        const std::string picture = fmt::format("unit{}", id);
        // Waiting 0.6 s outlasts the menu's half second of rest, so the answer is the settled
        // state: true once the dialog is open, false once it is closed.
        const auto pressBack = [&] {
            player->back();
            pass(0.6);
            return player->sees(picture);
        };
        openMenu(language);
        ASSERT_TRUE(pressBack());
        EXPECT_FALSE(player->sees("PanelMoreGames"));
        player->tapOn("ButtonWheel");
        player->tapOn("ShopHouse");
        pass(0.5);
        EXPECT_EQ(player->screen(), "Scene02Menu") << "the menu behind the dialog takes no touch";
        player->tapOn(picture);
        player->tapOn("internal/ButtonInstall");
        // The picture and the install button each open the entry's click address.
        EXPECT_THAT(opened(), ElementsAre(clickUrl(id), clickUrl(id)));

        EXPECT_FALSE(pressBack());
        EXPECT_TRUE(player->sees("PanelMoreGames"));
        ASSERT_TRUE(pressBack());
        player->tapOn("ButtonClose1");
        pass(0.6);
        EXPECT_FALSE(player->sees(picture));

        ASSERT_TRUE(pressBack());
        // The dialog was opened three times in this round, and each language has its own id, so
        // the other round adds nothing.
        EXPECT_EQ(views(id), 3);
        player->tapOn("internal/ButtonExit");
        EXPECT_THAT(player->events(), Contains("quit"));
    }
}

TEST_F(AdsOnScreen, AroundTheExitDialogTheMenuRestsForHalfASecondAndTakesNoTouches) {
    openMenu();
    // The second press comes 0.3 s after the first, within the half second of rest, so it must
    // have no effect.
    const auto pressBackTwice = [this] {
        player->back();
        pass(0.3);
        player->back();
        pass(0.3);
        return player->sees("unit5");
    };
    EXPECT_TRUE(pressBackTwice()) << "the second press closed the dialog as it opened";
    player->tapOn("ButtonSettings1");
    pass(0.5);
    EXPECT_EQ(player->screen(), "Scene02Menu");
    EXPECT_FALSE(pressBackTwice()) << "the second press opened the dialog again as it closed";
    // Four presses in all, yet only the first opened the dialog.
    EXPECT_EQ(views(5), 1);
}

}  // namespace
}  // namespace kukivo
