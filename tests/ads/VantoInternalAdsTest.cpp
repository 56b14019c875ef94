/*
 * Follows the internal ads from the feed to their pictures, views and clicks. The feed lists the
 * entries, each picture is then downloaded, and isAdLoaded() tells whether it can be shown. Any
 * failure is made good at a tick every 25 seconds, which ends once everything has come. The tests
 * control the server's answers and count what it was asked for.
 */
#include "ads/VantoInternalAds.h"

#include <thread>

#include "ads/AdServices.h"
#include "engine/net/Transfers.h"

namespace kukivo {
namespace {

using Ads = VantoInternalAds;
using Feed = AdServices;

TEST_F(Feed, IsReadEntryByEntry) {
    // Entries without a numeric id are dropped. In the others a bad field falls back alone:
    // "Exit", "exi" and the number 1 all give kind 0, and a clickable that is missing or 2 counts
    // as true.
    serveFeed({entry(1, "exit1", R"(, "clickable": 0)"), R"({"id_unit": "2"})", "7", entry(3, "Exit"),
               R"({"id_unit": 4, "name_unit": 1, "url_image": [], "clickable": 2})",
               entry(3, "exi", R"(, "clickable": 0)")});
    startAndFetch();

    std::vector<std::tuple<int, int, bool>> read;
    for (const auto& entry : Ads::entries()) read.emplace_back(entry.id, int(entry.kind), entry.clickable);
    EXPECT_EQ(read, (decltype(read){{1, 1, false}, {3, 0, true}, {4, 0, true}, {3, 0, false}}));
    EXPECT_EQ(Ads::getAdTitleID() + "|" + Ads::getAdTitleEN() + "|" + Ads::getAdDescriptionEN(), "Judul||Words");

    // The later of two entries counts, and an unknown id takes after the first entry.
    for (const int id : {1, 3, 4, 99}) Ads::openAd(id);
    // Unit 1 and the later unit 3 are not clickable, and 99 follows unit 1, which leaves only unit
    // 4.
    EXPECT_THAT(opened(), ElementsAre(clickUrl(4)));

    // Asking is not free of effects: each yes reports a view, so two questions make two views. A
    // no reports nothing.
    EXPECT_TRUE(Ads::isAdLoaded(1) && Ads::isAdLoaded(1));
    EXPECT_FALSE(Ads::isAdLoaded(4));
    EXPECT_EQ(views(1), 2);
    EXPECT_EQ(views(4), 0);
}

TEST_F(Feed, IsFetchedAgainAtTheNextTickAfterAnyFailure) {
    net.answer(kFeedPath, {.status = 500});
    start();
    pass(0);
    pass(24.9);
    EXPECT_EQ(net.count(kFeedPath), 1);

    // The feed itself now succeeds, but two of its pictures fail, and that is enough for another
    // round.
    serveFeed({entry(1, "icon"), entry(2, "icon"), entry(3, "icon")});
    for (const int id : {2, 3}) net.answer(picturePath(id), {.status = 404});
    pass(0.2);
    EXPECT_EQ(net.count(kFeedPath), 2);
    EXPECT_FALSE(Ads::isAdLoaded(2));

    for (const int id : {2, 3}) net.serve(picturePath(id), pngOf(9, 9));
    // The third round fetches the feed and all pictures anew, unit 1 included. It is complete, so
    // the next 100 seconds bring no request, and the entries have been replaced, not added to.
    pass(25);
    pass(100);
    EXPECT_EQ(net.count(kFeedPath), 3);
    EXPECT_EQ(net.count(picturePath(1)), 2);
    EXPECT_EQ(Ads::entries().size(), 3);
    EXPECT_TRUE(Ads::isAdLoaded(2));
}

TEST_F(Feed, TenPicturesComeAtOnceAndTheOthersWaitTheirTurn) {
    std::vector<std::string> entries;
    for (int id = 1; id <= 12; ++id) {
        entries.push_back(entry(id, "icon"));
        net.answer(picturePath(id), {.body = pngOf(9, 9), .hangs = true});
    }
    serveFeed(entries);
    start();
    // Delivers until that many have been asked for, and a little longer, to catch one too many.
    const auto expectAsked = [this](int count) {
        // Transfers need real time, so this polls every millisecond, for at most 5000 rounds. The
        // 50 rounds after the count is reached would reveal an eleventh request among ten.
        for (int round = 0, extra = 50; round < 5000 && extra > 0; ++round) {
            player->engine().transfers().deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (net.count("/unit/") >= count) --extra;
        }
        EXPECT_EQ(net.count("/unit/"), count);
    };
    expectAsked(10);
    // One finished picture frees one place, and the next in the order of the feed takes it.
    net.release(picturePath(4));
    expectAsked(11);
    EXPECT_EQ(net.requests("/unit/").back(), picturePath(11));

    for (int id = 1; id <= 12; ++id) net.release(picturePath(id));
    player->settle();
    for (int id = 1; id <= 12; ++id) EXPECT_TRUE(Ads::isAdLoaded(id)) << id;
}

// Both runs share a data folder, so the picture of the first is still at hand. Without a feed in
// the second run it must not count as loaded.
TEST_F(Feed, PicturesOfAnEarlierRunAreNotUsed) {
    const TemporaryFolder data;
    startAndFetch({.data = data.path()});
    EXPECT_TRUE(Ads::getAdSprite(1));
    net.answer(kFeedPath, {.status = 500});
    startAndFetch({.data = data.path()});
    EXPECT_FALSE(Ads::isAdLoaded(1));
    // The folder is a local and would be deleted before the fixture's player, which still uses it.
    player.reset();
}

// Only 32 pictures are asked for, and repeated ids count towards that limit one by one.
TEST_F(Feed, AnEndlessListIsCutShort) {
    serveFeed(std::vector(5000, entry(1, "icon")));
    startAndFetch();
    EXPECT_EQ(net.count("/unit/"), 32);
}

}  // namespace
}  // namespace kukivo
