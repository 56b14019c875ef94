/*
 * Follows the native ad from the first request to the widgets that show it. Each test sets the
 * server's answers, starts the game, lets time pass and then compares what NativeAds returns or
 * shows with the requests that the server has counted. Until an ad has come, the getters give the
 * built-in house ad. The answers are shared state that lasts until replaced, so one must be in
 * place before the fetch that is to meet it.
 */
#include "ads/NativeAds.h"

#include "ads/AdServices.h"
#include "engine/storage/Files.h"

namespace kukivo {
namespace {

class NativeAd : public AdServices {
protected:
    /// Keeps the host's own fetches away from the server, so that its count is that of the downloads.
    void answerHostFetchesWith(const std::string& text) { player->host().answers["getStringFromURL"] = text; }

    /// Checks that the next download of the ad starts after exactly that many seconds.
    void expectNextFetchAfter(int seconds) {
        // Each call ends in the second of the fetch, so calls in a row measure from one fetch to
        // the next. For 5, nothing may come in the first 4 seconds and exactly one request in the
        // fifth.
        const int before = net.count("/ad?");
        pass(seconds - 1);
        EXPECT_EQ(net.count("/ad?"), before) << "earlier than " << seconds << " s";
        pass(1);
        EXPECT_EQ(net.count("/ad?"), before + 1) << "not after " << seconds << " s";
    }

    int impressions() {
        // Reports travel over the network, so they are given time to arrive before they are
        // counted.
        player->settle();
        return net.count("/seen");
    }
};

// One request is already out after start(), but the getters keep to the house ad until the
// download at 4 seconds.
TEST_F(NativeAd, ReplacesTheHouseAdAndReportsOneImpressionForEachAd) {
    start();
    EXPECT_THAT(net.requests("/ad"),
                ElementsAre("/ad?adspot_id=spot&ad_type=5&audience_id_type=3&os=android&number=1"));
    EXPECT_EQ(NativeAds::getTitle(), kHouseAdText);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pindo Rawoni");
    EXPECT_EQ(NativeAds::getAdvertiserIcon()->picture()->name, "native_data/icon.png");
    EXPECT_EQ(NativeAds::getUrl(), net.address("/store/apps/details?id=com.vantoworks.pindorawoni"));

    pass(4);
    // Fetching an ad is not an impression. The count rises only once the ad has been asked for
    // through the getters.
    EXPECT_EQ(impressions(), 0);
    EXPECT_EQ(NativeAds::getTitle(), kAdTitle);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pak Sapi");
    EXPECT_EQ(NativeAds::getAdvertiserIcon()->picture()->name, stored("adicon3.png"));
    EXPECT_EQ(impressions(), 1);

    // wait() moves the game's clock on but leaves the answer outstanding, which makes the gap
    // between two ads visible. After settle(), asking for the icon alone is enough for the second
    // impression.
    player->wait(61);
    EXPECT_EQ(NativeAds::getTitle(), kHouseAdText) << "while the next ad is on its way";
    player->settle();
    NativeAds::getAdvertiserIcon();
    EXPECT_EQ(impressions(), 2);
}

TEST_F(NativeAd, IsRetriedEveryFiveSecondsUntilAnAnswerHasComeAndThenRefreshedEveryMinute) {
    // The first download comes at 4 seconds and the retries 5 seconds apart. The good answer at
    // the third attempt ends the retries, and from then on the distance is 61 seconds.
    net.answer(kAdPath, {.status = 500});
    start();
    answerHostFetchesWith("");
    expectNextFetchAfter(4);
    expectNextFetchAfter(5);
    net.serve(kAdPath, adAnswer(net.address("/icon.png"), ""));
    expectNextFetchAfter(5);
    for (int i = 0; i < 3; ++i) expectNextFetchAfter(61);
    // Four answers have come by now. The icon of the first has been deleted, and those of the last
    // three are kept.
    EXPECT_FALSE(fileExists(stored("adicon3.png")));
    for (const auto* kept : {"adicon4.png", "adicon5.png", "adicon6.png"}) EXPECT_TRUE(fileExists(stored(kept)));

    // Once there has been an answer, a failure no longer brings back the short retries: the
    // distance stays at 61 seconds.
    net.answer(kAdPath, {.status = 500});
    expectNextFetchAfter(61);
    expectNextFetchAfter(61);
    // The fetch comes one second after the number given, so 9 leads to 10.
    NativeAds::setTimerEnabled(true, 9);
    expectNextFetchAfter(10);
    NativeAds::setTimerEnabled(false, 9);
    const int fetches = net.count("/ad?");
    pass(100);
    EXPECT_EQ(net.count("/ad?"), fetches);
}

// The icon hangs from the fetch at 4 seconds until the release at 70, so a refresh in between
// finds that fetch unfinished. The icon has been asked for only once, and the next fetch comes a
// full 61 seconds after the release instead of at once.
TEST_F(NativeAd, ARefreshThatFindsAFetchUnderWayIsNotMadeUp) {
    start();
    answerHostFetchesWith("");
    net.answer("/icon.png", {.body = pngOf(8, 8), .hangs = true});
    player->wait(70);
    net.release("/icon.png");
    player->settle();
    EXPECT_EQ(net.count("/icon.png"), 1);
    expectNextFetchAfter(61);
}

// A downloaded answer of up to 14 characters counts as none, and the text that the host fetched
// itself is used instead. With 15 blanks the download is taken at its word, holds no ad, and the
// house ad stays.
TEST_F(NativeAd, TheHostsAnswerStandsInForAFileOfFourteenCharactersButNotOfFifteen) {
    for (const size_t length : {14, 15}) {
        net.serve(kAdPath, adAnswer(net.address("/icon.png"), ""));
        start();
        // The order matters: the host's own fetch during start() must get the real ad, and only
        // the later download the blanks.
        net.serve(kAdPath, std::string(length, ' '));
        pass(4);
        EXPECT_EQ(NativeAds::getTitle(), length == 14 ? kAdTitle : kHouseAdText);
    }
}

// A key of the wrong type is reported like a missing one: imp_url is absent, and title is a
// number. The country is then not believed either, although the look-up said Indonesia.
TEST_F(NativeAd, MissingKeysAreReportedAndSpoilTheLocation) {
    net.serve("/json/", R"({"country": "Indonesia"})");
    net.serve(kAdPath,
              R"({"items": [{"creative_url": "a", "click_url": "b", "title": 7, "displayed_advertiser": "c"}]})");
    start();
    player->settle();
    pass(4);
    EXPECT_THAT(eventsOf(*player, "host logEvent"), ElementsAre("PERINGATAN Native_Key invalid : imp_url. title. "));
    EXPECT_TRUE(NativeAds::isOfflineMode());
    EXPECT_FALSE(NativeAds::isIndonesia());
}

// A missing icon file takes the title back to the house ad along with the picture, and an ad that
// could not be shown whole reports no impression.
TEST_F(NativeAd, AnIconThatHasVanishedBringsTheHouseAdBack) {
    startAndFetch();
    removePath(stored("adicon3.png"));
    EXPECT_EQ(NativeAds::getAdvertiserIcon()->picture()->name, "native_data/icon.png");
    EXPECT_EQ(NativeAds::getTitle(), kHouseAdText);
    EXPECT_EQ(impressions(), 0);
}

// A country from the device decides alone, even against the look-up, as the Peru row shows. Only
// an empty one lets the look-up count, and then the answer must be an object whose country is a
// string: a list or bare text means no.
TEST_F(NativeAd, TheDevicesCountryCountsBeforeTheLookUp) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Indonesia", R"({"country": "Peru"})", true},
        {"Peru", R"({"country": "Indonesia"})", false},
        {"", R"({"country": "Indonesia"})", true},
        {"", R"({"country": ["Indonesia"]})", false},
        {"", "Indonesia", false},
    };
    for (const auto& [device, lookUp, expected] : cases) {
        net.serve("/json/", lookUp);
        start({.country = device});
        player->settle();
        EXPECT_EQ(NativeAds::isIndonesia(), expected) << device << lookUp;
    }
}

// No look-up answer is served at first, so the result is no. The fetch at 4 seconds asks again and
// gets a yes.
TEST_F(NativeAd, AFailedLookUpIsRepeatedWithTheNextIconAndAYesSticks) {
    start();
    player->settle();
    EXPECT_FALSE(NativeAds::isIndonesia());
    net.serve("/json/", R"({"country": "Indonesia"})");
    pass(4);
    EXPECT_TRUE(NativeAds::isIndonesia());
    // The device now names another country, which would have decided the matter at the start but
    // does not take back a yes.
    player->host().answers["getCountry"] = std::string("Peru");
    EXPECT_TRUE(NativeAds::isIndonesia());
}

// The ribbon leaves by the edge it is nearer to: from 50 it drops to -1070, from 700 it rises to
// 820.
TEST_F(NativeAd, TheRibbonSlidesInOpensTheAdAndLeavesTheWayItCame) {
    for (const auto& [y, yAfterLeaving] : {std::pair{50.f, -1070.f}, {700.f, 820.f}}) {
        startAndFetch();
        // Asking twice must still give a single ribbon, and a single impression in each round,
        // hence 2 after both rounds.
        for (int i = 0; i < 2; ++i) NativeAds::createTextAds(*layer, {683, y}, kFont, 25, kBlack, kWhite, 10);
        pass(2);
        ASSERT_EQ(player->count("Ribbon0"), 1);
        EXPECT_NEAR(player->where("Ribbon0").y, y, 0.1);
        EXPECT_TRUE(player->reads(kAdTitle) && player->reads("Pak Sapi") && player->sees("adicon3"));
        player->tapOn("Ribbon0");
        EXPECT_THAT(opened(), ElementsAre(net.address("/click")));
        NativeAds::removeAds();
        pass(1);
        EXPECT_NEAR(player->where("Ribbon0").y, yAfterLeaving, 0.1);
    }
    EXPECT_EQ(impressions(), 2);
}

TEST_F(NativeAd, ThePanelOpensTheAdThatItShowsUnlessItsAddressIsUnsafe) {
    const auto tapNewPanel = [this] {
        // Each panel gets a parent of its own, and the last second lets the removed one disappear,
        // so that the next tap cannot hit an old panel.
        NativeAds::createIconAds(layer->add(), {600, 400}, 10);
        pass(0.5);
        player->tapOn("Panel.png");
        NativeAds::removeAds();
        pass(1);
        EXPECT_FALSE(player->sees("Panel.png"));
    };
    // No ad has been fetched yet, so the tap opens the house ad's app through the host.
    start();
    tapNewPanel();
    EXPECT_THAT(player->events(), Contains("host openOtherApp com.vantoworks.pindorawoni"));

    for (const auto& [click, isSafe] : {std::pair{"market://details?id=a", true}, {"file:///etc/passwd", false}}) {
        net.serve(kAdPath, adAnswer(net.address("/icon.png"), click));
        startAndFetch();
        tapNewPanel();
        EXPECT_EQ(opened(), isSafe ? std::vector<std::string>{click} : std::vector<std::string>{});
    }
}

// With the timer off, no panel appears while there is nothing to show. It turns up by itself
// within 1.5 seconds, without a second call.
TEST_F(NativeAd, AWidgetThatIsAskedForTooEarlyWaitsForTheAd) {
    start();
    NativeAds::setTimerEnabled(false, 0);
    NativeAds::createIconAds(*layer, {600, 400}, 10);
    pass(0.5);
    EXPECT_FALSE(player->sees("Panel.png"));
    pass(1);
    EXPECT_TRUE(player->sees("adicon3"));
}

}  // namespace
}  // namespace kukivo
