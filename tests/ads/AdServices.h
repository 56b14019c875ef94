#pragma once

#include "services/VantoRes.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"
#include "support/Png.h"

namespace kukivo {

inline constexpr auto kAdPath = "/ad";
inline constexpr auto kFeedPath = "/cross/v1/ads_request/com.vantoworks.pindokukivo/android";
inline constexpr auto kHouseAdText = "Ayo rawat kucing!";
inline constexpr auto kAdTitle = "Susu Segar";

/// The events of one kind since the last look, without the kind: "open" gives the addresses opened outside.
inline std::vector<std::string> eventsOf(Player& player, const std::string& kind) {
    std::vector<std::string> found;
    for (const auto& event : player.events()) {
        if (event.starts_with(kind + " ")) found.push_back(event.substr(kind.size() + 1));
    }
    return found;
}

/// The ad network and the cross-promotion service, which answer well until a test says otherwise.
class AdServices : public ::testing::Test {
protected:
    AdServices() {
        net.serve(kAdPath, adAnswer(net.address("/icon.png"), net.address("/click")));
        net.serve("/icon.png", pngOf(300, 300));
        serveFeed({entry(1, "icon a"), entry(5, "exit id"), entry(2, "icon b"), entry(6, "exit en")});
    }

    std::string adAnswer(const std::string& icon, const std::string& click) const {
        return fmt::format(R"({{"items": [{{"creative_url": "{}", "imp_url": "{}", "click_url": "{}", "title": "{}",
                                           "displayed_advertiser": "Pak Sapi"}}]}})",
                           icon, net.address("/seen"), click, kAdTitle);
    }

    static std::string picturePath(int id) { return fmt::format("/unit/{}.png", id); }

    /// A feed entry, whose picture is served from now on.
    std::string entry(int id, std::string_view name, std::string_view moreMembers = "") {
        net.serve(picturePath(id), pngOf(100, 100));
        return fmt::format(R"({{"id_unit": {}, "name_unit": "{}", "url_image": "{}"{}}})", id, name,
                           net.address(picturePath(id)), moreMembers);
    }

    void serveFeed(const std::vector<std::string>& entries) {
        std::string list;
        for (const auto& entry : entries) list += (list.empty() ? "" : ",") + entry;
        net.serve(kFeedPath, R"({"title_id": "Judul", "desc_en": "Words", "ads": [)" + list + "]}");
    }

    /// Starts the game on a screen that holds nothing but `layer`.
    void start(HarnessOptions options = {}) {
        options.service = net.address();
        options.adjust = [](Settings& settings) {
            settings.adSpotKey = "spot";
            settings.houseAdText = kHouseAdText;
        };
        player.reset();
        player.emplace(options);
        for (const int pack : {0, 12, 13}) VantoRes::loadTexturePack(VantoRes::sharedPack(pack));
        auto scene = std::make_unique<Scene>();
        layer = &scene->add();
        player->engine().stage().replace(std::move(scene));
        player->engine().advance(0);
    }

    /// Lets game time pass, and then the network catch up.
    void pass(double seconds) {
        player->wait(seconds);
        player->settle();
    }

    /// Starts the game and waits for the end of the first fetch of the native ad.
    void startAndFetch(const HarnessOptions& options = {}) {
        start(options);
        pass(4);
    }

    std::vector<std::string> opened() { return eventsOf(*player, "open"); }
    std::string clickUrl(int id) const {
        return net.address(fmt::format("/cross/v1/ads_click/{}/com.vantoworks.pindokukivo/android", id));
    }
    int views(int id) {
        player->settle();
        return net.count(fmt::format("/cross/v1/ads_view/{}/com.vantoworks.pindokukivo/android", id));
    }
    std::filesystem::path stored(const std::string& name) { return player->engine().platform().writableFolder / name; }

    LoopbackServer net;
    std::optional<Player> player;
    Node* layer = nullptr;
};

}  // namespace kukivo
