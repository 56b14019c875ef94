/*
 * Tests the coin store from choosing an item, through its dialog, to the saved coins and purchase
 * states. The fixture writes the coins before it opens the screen, and the tests then compare what
 * is visible with what is stored. An item's state is 0 while it is not owned and 2 once it is
 * bought and in use; a bin replaced by another one drops to 1. An item's index in wares() is also
 * the number in its saved state key.
 */
#include "support/Shopper.h"

namespace kukivo {
namespace {

// Indexes into wares(). The bells fill 5 to 13 and the bins 14 to 22, nine of each.
constexpr int kFirstBell = 5;
constexpr int kFirstBin = 14;

class CoinStore : public ::testing::Test {
protected:
    // The coins must be stored before the screen opens. The wait lets the opening pass, and the
    // last call drops its events, so tests hear just their own taps.
    void enterWith(int coins) {
        player.store().set("jumlahKoin", coins);
        player.open(ScreenId::Store);
        player.wait(0.8);
        player.events();
    }
    // The default of -1 keeps a key that was never written apart from a stored 0.
    int stateOf(int item) { return player.store().getInt(fmt::format("statusPurchase{}", item), -1); }
    // Looks inside the 1024 by 768 frame alone, since hidden buttons and cards stay in the scene,
    // parked outside it.
    bool shows(std::string_view picture) { return player.sees(picture, framedArea({0, 0, 1024, 768})); }
    // Searches a card-sized box around the item's picture, so that a neighbour's icon does not
    // count.
    bool marks(int item, std::string_view icon) {
        return player.sees(icon, Rect::around(player.where(wares()[item].picture), {208, 216}));
    }

    Player player;
};

TEST_F(CoinStore, EveryItemCostsItsPriceAndIsSaved) {
    int coins = 9000;
    enterWith(coins);
    for (int item = 0; const Ware& ware : wares()) {
        SCOPED_TRACE(ware.picture);
        EXPECT_FALSE(player.saved(ware.flag));
        buy(player, ware);
        coins -= ware.price;

        EXPECT_EQ(player.saved("jumlahKoin"), coins);
        EXPECT_TRUE(player.reads(std::to_string(coins)));
        EXPECT_EQ(stateOf(item), 2);
        EXPECT_TRUE(marks(item, "IconUse") && marks(item, "TeksPurchased"));
        EXPECT_EQ(player.store().getBool(ware.flag), !ware.flag.empty());
        // A ware without a bin number passes; for a bin, the saved number must be its own.
        EXPECT_TRUE(!ware.bin || player.saved("trash_active") == ware.bin);
        ++item;
    }
    EXPECT_EQ(stateOf(kFirstBell), 2) << "only bins take each other's place";
}

// The list runs in the order of wares(): 5 decorations, 9 bells, 9 bins, 9 lamps and 6 characters
// make 38. The loop pairs them by index, so a change in the order of either side breaks it.
TEST_F(CoinStore, EveryPurchaseShowsUpWhereItBelongs) {
    std::vector<std::pair<ScreenId, std::string>> showings;
    for (const std::string name : {"Cemara", "Kereta", "Snowman", "Tiang", "Title"}) {
        showings.emplace_back(ScreenId::Menu, name + "Purchased");
    }
    for (int k = 1; k <= 9; ++k) showings.emplace_back(ScreenId(k), fmt::format("Kliningan{}Purchased", k));
    // The bins for sale are numbered from 2, so the screen of game 1 shows Trash2_ and that of
    // game 9 shows Trash10_.
    for (int k = 1; k <= 9; ++k) showings.emplace_back(ScreenId(k), fmt::format("Trash{}_", k + 1));
    for (int k = 1; k <= 9; ++k) showings.emplace_back(ScreenId(k), fmt::format("Lampu{}KiriPurchased", k));
    for (int k = 1; k <= 6; ++k) showings.emplace_back(ScreenId::Menu, fmt::format("Chara{}B", k));

    for (int item = 0; const auto& [screen, picture] : showings) {
        const auto isThere = [this](ScreenId place, const std::string& name) {
            player.open(place);
            player.wait(2);
            return player.sees(name);
        };
        // Looking before the purchase as well proves that the picture comes from buying the item.
        EXPECT_FALSE(isThere(screen, picture)) << picture;
        enterWith(350);
        buy(player, wares()[item++]);
        EXPECT_TRUE(isThere(screen, picture)) << picture;
    }
}

TEST_F(CoinStore, TheExactPriceIsEnough) {
    enterWith(110);
    choose(player, wares()[1]);
    EXPECT_TRUE(shows("TeksYakin_ID"));
    EXPECT_TRUE(player.sees("ItemMenuKereta", framedArea({500, 300, 24, 40})));
    player.events();

    player.tapOn("ButtonYes");
    EXPECT_TRUE(player.reads("0000"));
    // Read right after the tap, before any wait: the purchase is stored at once and touches no
    // other item.
    for (int item = 0; item < 38; ++item) EXPECT_EQ(stateOf(item), item == 1 ? 2 : 0);
    // A second tap on Yes while the dialog leaves must neither pay again nor sound again, hence
    // one touch and one star below.
    player.tapOn("ButtonYes");
    player.wait(1);
    EXPECT_EQ(player.saved("jumlahKoin"), 0);
    EXPECT_THAT(player.heard(), ElementsAre("touch", "star"));
}

TEST_F(CoinStore, OneCoinTooFewOffersOnlyClose) {
    player.store().set("Bahasa", kEnglish);
    enterWith(99);
    choose(player, wares()[0]);
    EXPECT_TRUE(shows("TeksBokek_EN"));
    EXPECT_FALSE(shows("ButtonYes") || shows("ButtonNo"));

    // A mouse can be dragged out of the window, to where Yes is parked.
    player.drag(player.where("ButtonClose"), player.where("ButtonYes"));
    player.tapOn("ButtonClose");
    player.wait(1.1);
    EXPECT_FALSE(shows("TeksBokek"));
    EXPECT_EQ(player.saved("jumlahKoin"), 99);
    EXPECT_EQ(stateOf(0), 0);
}

TEST_F(CoinStore, NoAndCloseAndTheBackKeyBuyNothing) {
    enterWith(500);
    for (const std::string way : {"ButtonNo", "ButtonClose", ""}) {
        choose(player, wares()[0]);
        ASSERT_TRUE(shows("TeksYakin"));
        way.empty() ? player.back() : player.tapOn(way);
        player.wait(1.1);
        EXPECT_FALSE(shows("TeksYakin")) << way;
    }
    EXPECT_EQ(player.saved("jumlahKoin"), 500);
    EXPECT_EQ(stateOf(0), 0);
}

TEST_F(CoinStore, OneBinIsInUseAndChangingBackIsFree) {
    enterWith(500);
    buy(player, wares()[kFirstBin]);
    buy(player, wares()[kFirstBin + 1]);
    // Reopens the store with the coins that are left, so the states are checked after a fresh
    // opening and not just after the purchase.
    enterWith(player.saved("jumlahKoin"));
    EXPECT_THAT((std::array{stateOf(kFirstBin), stateOf(kFirstBin + 1), stateOf(kFirstBin + 2)}), ElementsAre(1, 2, 0));

    // The second time, it is already in use.
    for (int time = 0; time < 2; ++time) {
        choose(player, wares()[kFirstBin]);
        // No dialog comes up for a bin that is owned already; choosing it switches over directly.
        // The coins stay at 350, what the two purchases left of 500.
        EXPECT_FALSE(shows("ButtonClose"));
        EXPECT_TRUE(marks(kFirstBin, "IconUse") && marks(kFirstBin + 1, "IconNotUse"));
        EXPECT_EQ(stateOf(kFirstBin + 1), 1);
        EXPECT_EQ(player.saved("trash_active"), 2);
        EXPECT_EQ(player.saved("jumlahKoin"), 350);
    }
}

TEST_F(CoinStore, TabsOfNineHaveTwoPagesAndAlwaysOpenOnTheFirst) {
    const auto tap = [this](std::string_view picture) {
        player.tapOn(picture);
        player.wait(0.6);
    };
    // Each comparison demands presence on one page and absence on the other. For page 0, lamp 5
    // and Next are visible, lamp 6 and Previous are not, and the lit dot lies on the first unlit
    // one.
    const auto isOnPage = [this](int page) {
        return shows("ItemLampu5") == (page == 0) && shows("ItemLampu6") == (page == 1) &&
               shows("ButtonNext") == (page == 0) && shows("ButtonPrevious") == (page == 1) &&
               player.where("PageOn") == player.find("PageOff").at(page).box.centre();
    };
    enterWith(0);
    tap("ButtonLampu");
    EXPECT_TRUE(isOnPage(0));
    tap("ButtonNext");
    EXPECT_TRUE(isOnPage(1));
    tap("ButtonPrevious");
    EXPECT_TRUE(isOnPage(0));

    for (const auto* single : {"ButtonMenu", "ButtonDress"}) {
        // Leaves the lamps on their second page, so that returning to the first shows a real
        // reset.
        tap("ButtonNext");
        tap(single);
        // The shortened name matches both PageOn and PageOff.
        EXPECT_FALSE(shows("ButtonNext") || shows("ButtonPrevious") || shows("PageO")) << single;
        tap("ButtonLampu");
        EXPECT_TRUE(isOnPage(0));
    }
}

TEST_F(CoinStore, AnItemOfTheOtherPageTakesNoTap) {
    enterWith(500);
    player.tapOn("ButtonKliningan");
    player.wait(0.4);
    player.tapOn("ButtonNext");
    player.wait(0.6);
    player.events();

    // The third card of the first page reaches to the window's left edge.
    const Rect hidden = player.find("PanelItem").at(2).box;
    // Makes sure that the card still reaches x = 0 after sliding away. Otherwise the tap would
    // miss it and the test would prove nothing.
    ASSERT_GE(hidden.right(), 0);
    player.tap({0, hidden.centre().y});
    player.wait(1.4);
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_FALSE(shows("ButtonClose"));
}

TEST_F(CoinStore, NothingUnderADialogTakesATap) {
    enterWith(60);
    choose(player, wares()[kFirstBell]);
    player.events();
    for (const auto* under : {"ItemKliningan3", "ButtonDress", "ButtonNext"}) {
        player.tapOn(under);
        player.wait(1.5);
    }
    EXPECT_THAT(player.heard(), IsEmpty());

    player.tapOn("ButtonYes");
    // Yes still buys the bell chosen first, not something tapped beneath the dialog. It costs 50,
    // which leaves 10 of the 60 coins.
    EXPECT_EQ(stateOf(kFirstBell), 2);
    EXPECT_EQ(player.saved("jumlahKoin"), 10);
}

TEST_F(CoinStore, TheBackKeyWaitsForAMovingDialogButHomeNeverDoes) {
    enterWith(500);
    player.tapOn("ItemMenuCemara");
    player.wait(0.8);
    // Comes while the dialog is still moving in, so it is ignored and the dialog is there
    // afterwards.
    player.back();
    player.wait(0.6);
    ASSERT_TRUE(shows("TeksYakin"));
    // The first press closes the dialog and the second falls into its way out. If that one
    // counted, the store would be left too early.
    player.back();
    player.back();
    player.wait(1.1);
    ASSERT_EQ(player.screen(), "Scene05Store");
    player.back();
    EXPECT_EQ(player.screen(), "Scene02Menu");

    enterWith(500);
    player.tapOn("ItemMenuCemara");
    player.wait(0.8);
    player.tapOn("ButtonHome");
    EXPECT_EQ(player.screen(), "Scene02Menu");
}

}  // namespace
}  // namespace kukivo
