/*
 * Checks what the desktop host does for the game: the country, toasts, links and fetches from the
 * network. The fixture installs a host whose clock moves only when a test moves it, and the tests
 * reach it through GlobalVar while the player records what was opened. The last test needs no
 * fixture: it puts a script of its own in place of xdg-open.
 */
#include "hosts/desktop/DesktopHost.h"

#include <thread>

#include "ads/VantoAds.h"
#include "hosts/desktop/Desktop.h"
#include "support/CapturedLog.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"

namespace kukivo {
namespace {

using namespace std::chrono_literals;

class OnTheDesktop : public ::testing::Test {
protected:
    OnTheDesktop() {
        player.events();
        setHost(&host);
    }

    // Declared before the host, whose clock reads it.
    DesktopHost::Clock::time_point now;
    DesktopHost host{[this] { return now; }};
    Player player;
};

TEST_F(OnTheDesktop, TheCountryComesFromTheLocale) {
    // The territory is what follows the underscore, up to a dot or an at sign. ID becomes a full
    // name, GB stays a code, and a locale without a territory gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"id_ID.UTF-8", "Indonesia"}, {"jv_ID@latin", "Indonesia"}, {"en_GB", "GB"}, {"C.UTF-8", ""}};
    for (const auto& [locale, country] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(GlobalVar::jniGetCountry(), country);
    }
    unsetenv("LC_ALL");
}

TEST_F(OnTheDesktop, AToastShowsForAWhileAndAdsStayQuiet) {
    const CapturedLog log;
    GlobalVar::jniDisplayToast("hello", 1);
    player.wait(1);
    EXPECT_TRUE(player.reads("hello"));
    player.wait(2);
    EXPECT_FALSE(player.reads("hello"));
    VantoAds::showBanner();
    EXPECT_FALSE(VantoAds::isInterstitialReady());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(OnTheDesktop, LinksOpenOnlyWhenTheirAddressIsSet) {
    for (const bool isSet : {false, true}) {
        settings().appStoreUrl = isSet ? "http://store" : "";
        settings().mailAddress = isSet ? "a@b" : "";
        GlobalVar::jniShowRate();
        GlobalVar::jniShowMail();
    }
    EXPECT_THAT(player.events(),
                ElementsAre("open http://store/store/apps/details?id=com.vantoworks.pindokukivo", "open mailto:a@b"));
}

TEST_F(OnTheDesktop, AFetchThatFailsIsNotTriedAgainForAMinute) {
    LoopbackServer server;
    server.answer("/page", {"text"});
    server.answer("/silent", {.hangs = true});
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.address("/silent")), "");
    now += 59s;
    // Empty here means not even asked: the request list shows that /page was never fetched.
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.address("/page")), "");
    EXPECT_THAT(server.requests(), Not(Contains("/page")));

    // On a crowded machine even a loopback fetch can miss its quarter of a second.
    std::string page;
    for (int tries = 0; tries < 10 && page.empty(); ++tries) {
        // A failed try starts a new minute of silence, so the clock must move before every try.
        now += 1min;
        page = GlobalVar::jniGetStringFromURL(server.address("/page"));
    }
    EXPECT_EQ(page, "text");
}

TEST(DesktopOpener, GetsTheAddressAsOneArgumentAndNothingThatIsNoAddress) {
    const TemporaryFolder folder;
    const auto opener = folder.path() / "xdg-open";
    writeFile(opener, "#!/bin/sh\necho \"$#: $1\" >> \"$0.log\"\n");
    permissions(opener, std::filesystem::perms::owner_all);
    // Copied, because setenv may invalidate what getenv returned.
    const std::string path = getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    // The first two would be an option and a file. The third must arrive whole, with its $(c),
    // semicolon and space untouched by a shell.
    for (const char* address : {"--help:", "/etc/passwd", "https://a/?b=$(c);d e"}) desktop::open(address);
    setenv("PATH", path.c_str(), 1);

    const auto log = folder.path() / "xdg-open.log";
    // The opener runs in the background, so its log gets up to ten seconds to appear.
    for (int i = 0; i < 1000 && fileSize(log) == 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(readFile(log), "1: https://a/?b=$(c);d e\n");
}

}  // namespace
}  // namespace kukivo
