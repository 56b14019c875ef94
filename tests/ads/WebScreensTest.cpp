/*
 * Drives the two web screens, the catalogue and the store, with pages from the test server. Links
 * are followed by tapping the page, and the tests then look at the addresses handed to the
 * browser, the requests counted by the server and the spinner. The catalogue hands its links on to
 * the browser, while the store follows those of its own domain itself and keeps a history for the
 * back key.
 */
#include "ads/AdServices.h"
#include "support/Monkey.h"

namespace kukivo {
namespace {

constexpr auto kCatalogue = "/brand/pindo";
constexpr auto kStore = "/com.vantoworks.pindokukivo/android";
constexpr Vec2 kOnThePage{600, 400};

class WebScreens : public AdServices {
protected:
    /// The page is one link from edge to edge.
    void serveLink(const std::string& path, const std::string& target) {
        net.serve(path, "<a style='display: block; height: 600px' href='" + target + "'>Go</a>");
    }

    void open(ScreenId screen) {
        // No game time passes, but the page gets the chance to arrive.
        player->open(screen);
        pass(0);
    }

    void followLink() {
        player->tap(kOnThePage);
        pass(0.1);
    }

    bool isLoading() { return player->sees("SceneMore/loading") || player->sees("LoadingSpin"); }
};

// The first page may redirect within the game without the browser being opened, and the relative
// link is resolved against the page that was reached.
TEST_F(WebScreens, TheCatalogueSendsLinksToTheBrowserAndComesBackOnItsHomePage) {
    net.redirect(kCatalogue, "/home");
    serveLink("/home", "app?id=1");
    start();
    player->store().set("Bahasa", kEnglish);
    // The player is used directly here, because open() would wait for the page and the spinner
    // would be gone.
    player->open(ScreenId::Catalogue);
    EXPECT_TRUE(isLoading() && player->sees("ENHeader"));
    pass(0);
    EXPECT_FALSE(isLoading());

    player->tapOn("ButtonReload1");
    EXPECT_TRUE(isLoading());
    pass(0);
    EXPECT_THAT(opened(), IsEmpty());

    followLink();
    EXPECT_THAT(opened(), ElementsAre(net.address("/app?id=1")));
    // The game itself must never ask for the link's target. The three requests for the home page
    // are the opening, the reload and the return after the link.
    EXPECT_EQ(net.count("/app"), 0);
    EXPECT_EQ(net.count("/brand/pindo?lang=en"), 3);
    EXPECT_FALSE(isLoading());
}

// The whole host name has to match: the server's address in a query or at the start of a longer
// name does not keep a link inside. The link to /away begins on the store's domain, but its
// redirect leaves it, so the redirect's target goes to the browser. The file and javascript links
// lead nowhere.
TEST_F(WebScreens, TheStoreKeepsOnlyItsOwnDomainInside) {
    net.redirect("/away", "https://other.example/");
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"https://other.example/?x=127.0.0.1", {"https://other.example/?x=127.0.0.1"}},
        {"http://127.0.0.1.other.example/", {"http://127.0.0.1.other.example/"}},
        {"mailto:toko@other.example", {"mailto:toko@other.example"}},
        {"/away", {"https://other.example/"}},
        {"file:///etc/passwd", {}},
        {"javascript:alert(1)", {}},
    };
    start();
    for (const auto& [link, expected] : cases) {
        serveLink(kStore, link);
        open(ScreenId::WebStore);
        followLink();
        EXPECT_EQ(opened(), expected) << link;
        EXPECT_FALSE(isLoading()) << link;
    }
}

// Nothing is served at /sold-out, so the second link fails, but it still counts as a step. The
// first back therefore fetches /shirts again and the second the store's front page.
TEST_F(WebScreens, TheBackKeyWalksBackThroughTheStoreBeforeItClosesIt) {
    serveLink(kStore, "/shirts");
    serveLink("/shirts", "/sold-out");
    start();
    open(ScreenId::WebStore);
    followLink();
    followLink();
    EXPECT_THAT(eventsOf(*player, "message"), ElementsAre("Connection Failed"));

    for (const auto* page : {"/shirts", kStore}) {
        player->back();
        pass(0);
        EXPECT_EQ(net.count(page), 2);
        EXPECT_EQ(player->screen(), "SceneTokoVanto");
    }
    player->tapOn("ButtonReload1");
    pass(0);
    EXPECT_EQ(net.count(kStore), 3);
    // A reload adds no step to the history, so this back finds none left and closes the screen.
    player->back();
    EXPECT_EQ(player->screen(), "Scene02Menu");
}

// There is no server here at all. Both screens must say so, open nothing outside and still let the
// player leave by the close button.
TEST(WebScreensOffline, SayThatTheConnectionFailedAndCanBeLeft) {
    for (const auto screen : {ScreenId::Catalogue, ScreenId::WebStore}) {
        Player player(screen);
        player.wait(0.1);
        EXPECT_TRUE(player.reads("Connection Failed"));
        EXPECT_THAT(eventsOf(player, "open"), IsEmpty());
        player.tapOn("SceneMore/ButtonClose1");
        EXPECT_EQ(player.screen(), "Scene02Menu");
    }
}

// The store's two pages link to each other, so stray taps always have somewhere to go.
TEST_F(WebScreens, SurviveAToddler) {
    serveLink(kCatalogue, "/app");
    serveLink(kStore, "/shirts");
    serveLink("/shirts", kStore);
    start();
    for (const auto screen : {ScreenId::Catalogue, ScreenId::WebStore}) {
        open(screen);
        Monkey monkey(*player, 1);
        // Game time outruns the network; without the pauses the monkey would only ever meet the spinner.
        constexpr int kSpell = 30;
        // Play goes on in whole spells, so the last may run past the round's length.
        for (int played = 0; played < Monkey::roundLength(); played += kSpell) {
            monkey.play(screen, kSpell);
            pass(0.1);
        }
    }
}

}  // namespace
}  // namespace kukivo
