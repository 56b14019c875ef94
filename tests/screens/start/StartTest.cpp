/*
 * Drives the game from a cold start and checks how the opening screens follow one another, which
 * title the loading screen shows and what gets reported online. Each case builds its own Player,
 * whose clock moves on only through waits and touches. The reporting case strings three starts
 * together through one data folder and gives each a new loopback server.
 */
#include "screens/start/SceneSplash.h"
#include "support/CapturedLog.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"

namespace kukivo {
namespace {

TEST(Start, TheSplashAndTheLoadingScreenIgnoreInputAndLeadToTheMenu) {
    Player player;
    player.tap({683, 384});
    player.back();
    // The splash must still stand after 4.3 seconds and be gone within 1.5 more, so the touch and
    // the back key above are shown to have no effect.
    player.wait(4.3);
    EXPECT_EQ(player.screen(), "SceneSplash");
    EXPECT_THAT(player.heard(), ElementsAre("vantoworks"));
    ASSERT_TRUE(player.waitUntil([&] { return player.screen() == "Scene01Loading"; }, 1.5));

    player.tap({683, 384});
    player.back();
    player.wait(1.5);
    EXPECT_EQ(player.screen(), "Scene01Loading");
    player.wait(0.1);
    EXPECT_EQ(player.screen(), "Scene02Menu");
}

TEST(Start, TheSplashCanEndEarlyBehindABar) {
    Player player;
    // The reference cast throws if the scene's first child is anything but the splash.
    dynamic_cast<SceneSplash&>(*player.engine().stage().scene()->children().front()).loadAsset();
    player.wait(0.1);
    EXPECT_EQ(player.screen(), "Scene01Loading");
}

TEST(Start, TheLoadingScreensTitleFollowsTheLanguageAndTheStore) {
    // Only item state 2 selects the purchased title: state 1 with language 1 still expects the
    // plain English one.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "/Title_ID"}, {1, 1, "/Title_EN"}, {0, 2, "/TitlePurchased_ID"}, {1, 2, "/TitlePurchased_EN"}};
    for (const auto& [language, itemState, title] : cases) {
        Player player;
        player.store().set("Bahasa", language);
        player.store().set("statusPurchase4", itemState);
        player.waitUntil([&] { return player.screen() == "Scene01Loading"; }, 6);
        EXPECT_TRUE(player.sees(title)) << title;
    }
}

TEST(Start, TheInstallIsReportedAtTheFirstOnlineStartAndTheKeyStaysOutOfTheLog) {
    // Shared by all three starts, so a later start finds what an earlier one saved.
    const TemporaryFolder data;
    const CapturedLog log;
    const auto reportsOfAStart = [&](bool online) {
        const LoopbackServer server;
        Player player(
            {.data = data.path(), .service = online ? server.address() : "", .adjust = [&](Settings& settings) {
                 settings.contentServiceUrl = server.address();
                 settings.apiKey = "c0ffee";
             }});
        player.settle();
        auto requests = server.requests();
        // The content service points at the same server, so requests outside /api/ are dropped
        // before comparing.
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("/api/"); });
        return requests;
    };
    const std::string query = "?key=c0ffee&platform=android&package=com.vantoworks.pindokukivo";
    // The offline start must not use up the install report: the next start still sends it, and the
    // third sends app_open alone.
    EXPECT_THAT(reportsOfAStart(false), IsEmpty());
    EXPECT_THAT(reportsOfAStart(true),
                ::testing::UnorderedElementsAre("/api/app_install" + query, "/api/app_open" + query));
    EXPECT_THAT(reportsOfAStart(true), ElementsAre("/api/app_open" + query));
    EXPECT_THAT(log.lines, ::testing::AllOf(Contains(HasSubstr("/api/app_open")), Not(Contains(HasSubstr("c0ffee")))));
}

}  // namespace
}  // namespace kukivo
