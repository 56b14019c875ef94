/*
 * Gives the game spoilt answers, first as service texts and then as pictures, and expects the same
 * outcome each time: the house ad, no reports and an untouched coin count. Each case sets its
 * answers on the shared server and then calls expectOnlyTheHouseAd. That call starts a fresh game
 * which fetches at once, so the answers must be in place before it.
 */
#include "ads/AdServices.h"
#include "ads/NativeAds.h"
#include "ads/VantoInternalAds.h"
#include "engine/storage/Files.h"

namespace kukivo {
namespace {

class BadAnswers : public AdServices {
protected:
    void expectOnlyTheHouseAd() {
        start();
        // Stored before the 4 seconds of fetching, so that the last check shows whether handling
        // the answers disturbed the saved data.
        player->store().set("jumlahKoin", 125);
        pass(4);
        EXPECT_EQ(NativeAds::getTitle(), kHouseAdText);
        EXPECT_EQ(NativeAds::getAdvertiserIcon()->picture()->name, "native_data/icon.png");
        EXPECT_FALSE(NativeAds::isIndonesia());
        EXPECT_FALSE(VantoInternalAds::isAdLoaded(5));

        VantoInternalAds::addSideAds(*layer, {1321, 643}, 100, 0);
        pass(1);
        EXPECT_TRUE(player->sees("PanelMoreGames"));
        EXPECT_FALSE(player->sees("PanelIconAds"));
        // The server stays for all cases of a test and so do its counts: one report would fail the
        // later cases too.
        EXPECT_EQ(net.count("/seen") + net.count("/cross/v1/ads_view"), 0);
        EXPECT_EQ(player->saved("jumlahKoin"), 125);
    }
};

TEST_F(BadAnswers, FromTheServicesLeaveTheGameOnTheHouseAd) {
    // One text that all three services would be happy with, but for what each case does to it.
    const std::string ad = adAnswer(net.address("/icon.png"), "");
    // Cuts off the ad's closing brace and adds the other services' members, leaving the object
    // open. Each case then picks its ending: "cut off" keeps it open, while others append the
    // brace.
    const std::string members =
        ad.substr(0, ad.size() - 1) + R"(, "country": "Indonesia", "ads": [)" + entry(5, "icon") + "]";
    // In the cases of the lost connection, the status 500 and the 9 MiB of spaces the text is
    // complete JSON, so parsing alone would not reject it.
    const std::pair<const char*, LoopbackServer::Answer> cases[] = {
        {"empty", {""}},
        {"cut off", {members}},
        {"connection lost", {.body = members + "}", .cutOff = true}},
        {"text after the end", {members + "} and more"}},
        {"no object", {R"(["items", "ads", "country"])"}},
        {"wrong types", {R"({"items": {"a": 1}, "ads": "none", "country": 62, "title_id": []})"}},
        {"wrong types inside", {R"({"items": [[]], "ads": [null, {"id_unit": 5.5}, {"id_unit": 5, "url_image": 1}]})"}},
        {"no items", {R"({"items": [], "ads": []})"}},
        {"deep nesting", {R"({"items": )" + std::string(500'000, '[') + std::string(500'000, ']') + "}"}},
        {"absurd number", {members + R"(, "n": 0.00000000000000000001e-2147483639})"}},
        {"oversized", {members + std::string(9 << 20, ' ') + "}"}},
        {"status 500", {.body = members + "}", .status = 500}},
        {"redirect to a file", {.status = 302, .location = "file:///etc/passwd"}},
        {"never answering", {.hangs = true}},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        for (const auto* path : {kAdPath, kFeedPath, "/json/"}) net.answer(path, answer);
        expectOnlyTheHouseAd();
    }
}

TEST_F(BadAnswers, InPlaceOfPicturesLeaveTheGameOnTheHouseAd) {
    // The 9 by 9 picture is sound, so only its status can rule it out. The large one has 2000 *
    // 2000 = 4 million pixels.
    const std::pair<const char*, LoopbackServer::Answer> cases[] = {
        {"empty", {""}},
        {"not a picture", {"<html>Not found</html>"}},
        {"cut off", {pngOf(300, 300).substr(0, 100)}},
        {"too many pixels", {pngOf(2000, 2000)}},
        {"status 500", {.body = pngOf(9, 9), .status = 500}},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        net.answer("/icon.png", answer);
        // The feed itself stays good here; only the pictures its entries point to are replaced.
        for (const int id : {1, 2, 5}) net.answer(picturePath(id), answer);
        expectOnlyTheHouseAd();
    }

    SCOPED_TRACE("a file: address");
    const TemporaryFolder folder;
    // A valid picture in an existing file, so that only the kind of address can be the ground for
    // refusing it.
    writeFile(folder.path() / "private.png", pngOf(9, 9));
    const std::string address = "file://" + (folder.path() / "private.png").string();
    net.serve(kAdPath, adAnswer(address, ""));
    serveFeed({R"({"id_unit": 5, "url_image": ")" + address + R"("})"});
    expectOnlyTheHouseAd();
}

}  // namespace
}  // namespace kukivo
