#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Promotes the maker's other apps: the feed, the menu's side panel and the exit dialog.
class VantoInternalAds {
public:
    enum class Kind { SideIcon = 0, ExitPicture = 1 };

    /// One entry of the feed.
    struct AdsStruct {
        int id = 0;
        Kind kind = Kind::SideIcon;
        std::string name;
        std::string imageUrl;
        bool clickable = true;
    };

    static inline bool isShowingExitAds = false;

    /// Fetches the feed and its pictures afresh, and tries again every 25 s after any of them has failed.
    static void init();
    /// Ends the client and forgets all it knew. It must be called before the engine goes.
    static void shutDown();
    // These two leave the feed's address as it is.
    static void setPackageName(std::string name);
    static void setPlatformName(std::string name);

    /// In the feed's order.
    static const std::vector<AdsStruct>& entries();
    static std::string getAdTitleID();
    static std::string getAdTitleEN();
    static std::string getAdDescriptionID();
    static std::string getAdDescriptionEN();

    /// Of the last entry with that id; 0 when there is none.
    static int getAdIdxByID(int id);
    /// Whether the entry's picture is there. Every true answer counts as an impression.
    static bool isAdLoaded(int id);
    static bool isAdClickable(int id);
    static std::string getAdClickURL(int id);
    static std::string getAdImagePath(int id);
    /// Null while the picture is not there.
    static std::unique_ptr<Sprite> getAdSprite(int id);
    static void openAd(int id);

    /// The promoted apps stand in a column in mode 0, and in a row along the top (1) or the bottom (2) of the window.
    static void addSideAds(Node& host, Vec2 storePosition, int z, int mode);
    static void setSideAdsVisible(Node& host, bool visible);
    /// `onClose` runs when the close button is tapped, and again from hideExitAds, with isShowingExitAds cleared.
    static void showExitAds(Node& host, Button::Callback onClose, const std::string& panelPicture,
                            const std::string& closePicture);
    static void showExitAds(Node& host, Button::Callback onClose, std::unique_ptr<Sprite> panel,
                            const std::string& closePicture);
    static void hideExitAds(Node& host);

private:
    static void downloadAds();
    static void retryDownload();
    /// Calls back at once, and then at every period for the rest of the run.
    static void downloadFailScheduler(const std::function<void()>& callback, unsigned milliseconds);
    static void onFeedDownloaded();
    static void parseAds(const std::string& text);
    static void downloadImage(int id, const std::string& url);
    static void registerImpression(int id);
};

}  // namespace kukivo
