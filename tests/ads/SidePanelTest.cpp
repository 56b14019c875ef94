/*
 * Checks the side panel and the exit dialog by what a player sees and can tap. The tests serve a
 * feed, start the game, show the panel on the shared layer and compare places, views and opened
 * addresses. Places are in layout units with y growing upwards, and the panel needs a second to
 * come to rest before it is measured.
 */
#include "ads/AdServices.h"
#include "ads/VantoInternalAds.h"

namespace kukivo {
namespace {

class SideAds : public AdServices {
protected:
    void showPanel(int mode = 0) {
        VantoInternalAds::addSideAds(*layer, {1321, 643}, 100, mode);
        pass(1);
    }

    // The box is one unit wide and high, so a picture that is off by more than a small rounding is
    // noticed.
    void expectAt(std::string_view picture, Vec2 place) {
        EXPECT_TRUE(player->sees(picture, Rect::around(place, {1, 1})))
            << picture << " at " << place.x << ", " << place.y;
    }
};

// Unit 5 is for the exit dialog, so it takes no place in the column and gets no view. Unit 2
// follows 155 units below unit 8. It is shown and counted although it cannot be clicked.
TEST_F(SideAds, ShowTheSideIconsInTheFeedsOrderAndOpenTheClickableOnes) {
    serveFeed({entry(8, "icon"), entry(5, "exit"), entry(2, "icon", R"(, "clickable": 0)")});
    net.serve(picturePath(8), pngOf(1000, 1000));
    startAndFetch();
    showPanel();
    expectAt("PanelMoreGames.png", {75, 673});
    expectAt("unit8", {65, 483});
    expectAt("unit2", {65, 328});
    EXPECT_NEAR(player->find("unit8").at(0).box.width, 104, 0.1) << "a large icon is shrunk to its frame";
    EXPECT_EQ(player->count("PanelIconAds"), 2);
    EXPECT_EQ((std::array{views(8), views(2), views(5)}), (std::array{1, 1, 0}));

    player->tapOn("unit8");
    player->tapOn("unit2");
    VantoInternalAds::setSideAdsVisible(*layer, false);
    // The hidden icon is tapped by its former place. Only the first of the three taps may have
    // opened anything.
    player->tap({65, 483});
    EXPECT_THAT(opened(), ElementsAre(clickUrl(8)));
}

// The panel shows its icons all together or not at all, yet the view of unit 2 is reported even
// though nobody sees it.
TEST_F(SideAds, OneMissingIconHidesThemAllButTheOthersStillCountAsSeen) {
    net.answer(picturePath(1), {.status = 404});
    startAndFetch();
    showPanel();
    EXPECT_FALSE(player->sees("PanelIconAds"));
    EXPECT_EQ(views(2), 1);
}

// Mode 1 puts the row at the top, mode 2 at the bottom. On a tablet the distances from the edges
// shrink to 0.7: unit 2 moves from 370 to 259 across.
TEST_F(SideAds, RowsRunAlongTheTopOrTheBottomAndAreSmallerOnATablet) {
    startAndFetch();
    showPanel(1);
    expectAt("unit1", {230, 703});
    expectAt("unit2", {370, 703});

    layer->removeChildren();
    player->host().answers["isTablet"] = true;
    showPanel(2);
    expectAt("PanelMoreGamesB", {52.5f, 66.5f});
    expectAt("unit2", {259, 45.5f});
}

// Three looks, 4.5 seconds apart, find the icon going from 2 to 3 and back. The goods change with
// it, and the first pair returns in swapped order.
TEST_F(SideAds, TheIconAndTheGoodsTakeTurns) {
    start();
    showPanel();
    const auto showing = [this] {
        std::string names;
        for (const auto* part : {"Icon (", "/Item"}) {
            for (const auto& shown : player->find(part)) names += std::filesystem::path(shown.picture).stem() += " ";
        }
        return names;
    };
    pass(0.25);
    EXPECT_EQ(showing(), "Icon (2) ItemBajuB ItemBajuA ");
    pass(4.5);
    EXPECT_EQ(showing(), "Icon (3) ItemBukuA ItemBukuB ");
    pass(4.5);
    EXPECT_EQ(showing(), "Icon (2) ItemBajuA ItemBajuB ");
}

// The handler is called twice, first while the flag is still set and then after it has been
// cleared. Hiding from inside the handler, and once more afterwards, must not add a call.
TEST_F(SideAds, TheExitDialogKeepsItsContractWithTheCloseHandler) {
    startAndFetch();
    std::vector<bool> seenShowing;
    const auto onClose = [&] {
        seenShowing.push_back(VantoInternalAds::isShowingExitAds);
        if (VantoInternalAds::isShowingExitAds) VantoInternalAds::hideExitAds(*layer);
    };
    // The layer is scrolled aside to show that the dialog is centred on the screen and not on the
    // layer.
    layer->at({-500, 0});
    VantoInternalAds::showExitAds(*layer, onClose, "DialogBox.png", "ButtonClose1.png");
    pass(0.6);
    expectAt("DialogBox", {683, 384});
    expectAt("unit5", {683, 434});
    player->tapOn("ButtonClose1");
    VantoInternalAds::hideExitAds(*layer);
    EXPECT_THAT(seenShowing, ElementsAre(true, false));
    pass(0.4);
    EXPECT_THAT(layer->children(), IsEmpty());
}

}  // namespace
}  // namespace kukivo
