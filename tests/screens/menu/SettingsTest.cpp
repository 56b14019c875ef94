/*
 * Drives the settings screen with a simulated player: one test taps each link and compares the
 * recorded events with the expected host call or opened address, the other measures buttons and
 * captions at two window widths.
 */
#include "services/Settings.h"
#include "support/Player.h"

namespace kukivo {
namespace {

TEST(SettingsScreen, EveryLinkClicksAndThenLeadsOut) {
    Player player(ScreenId::Settings, {.adjust = [](Settings& settings) {
                      settings.version = "3.2.1";
                      settings.facebookUrl = "https://social.example/";
                      settings.twitterUrl = "https://blog.example/";
                      settings.webSiteUrl = "https://home.example/";
                      settings.stickerShopUrl = "https://shop.example/S/sticker/7";
                  }});
    player.wait(1.6);
    // Empties the record of what the opening did, because ElementsAre below accepts nothing
    // besides the tap's own two events.
    player.events();
    const std::pair<const char*, const char*> links[] = {
        {"ButtonRate", "host showRate"},
        {"ButtonMail", "host showMail"},
        {"ButtonMore", "host showMore"},
        {"ButtonFB", "open https://social.example/"},
        {"ButtonTwitter", "open https://blog.example/"},
        {"ButtonWeb", "open https://home.example/"},
        {"ButtonGetSticker", "open https://shop.example/S/sticker/7"},
    };
    for (const auto& [button, outcome] : links) {
        player.tapOn(button);
        EXPECT_THAT(player.events(), ElementsAre("sound sfx/touch.ogg", outcome));
    }
    EXPECT_TRUE(player.reads("v3.2.1"));
    EXPECT_EQ(player.screen(), "Scene04Setting");
}

TEST(SettingsScreen, TheLinksKeepToTheRightEdgeAndTheirCaptionsApart) {
    for (const float width : {1024.f, 1366.f}) {
        Player player(ScreenId::Settings, {.size = {width, 768}});
        player.wait(1.6);
        EXPECT_NEAR(player.where("ButtonWeb").x, width - 107, 0.5);
        // A quarter of the extra width goes in here: x is 241 at width 1024 and 241 + 342 / 4 =
        // 326.5 at 1366.
        EXPECT_NEAR(player.where("ButtonGetSticker").x, 241 + (width - 1024) / 4, 0.5);
        EXPECT_EQ(player.where("ButtonHome").x, 75);

        // Holds the right edge of what came before, beginning with the panel button's left edge.
        // Texts without a space are skipped.
        float taken = player.find("PanelButton").at(0).box.x;
        for (const auto& shown : player.nodes()) {
            if (shown.text.find(' ') == std::string::npos) continue;
            // The exchange compares with the previous caption's right edge and stores this one's,
            // so captions must come from left to right without touching.
            EXPECT_GT(shown.box.x, std::exchange(taken, shown.box.right())) << shown.text;
        }
    }
}

}  // namespace
}  // namespace kukivo
