#pragma once

#include "services/Basics.h"

namespace kukivo {

/// The native ad that screens draw on their own panels; without a network ad, the house ad. It also knows whether the
/// player is in Indonesia. Once started, it keeps the ad fresh by itself.
class NativeAds {
public:
    struct textAdsSettingsStruct {
        Handle<Node> layer;
        Vec2 position;
        std::string font;
        float fontSize = 0;
        Color textColor;
        Color buttonColor;
        int zOrder = 0;
    };

    struct iconAdsSettingsStruct {
        Handle<Node> layer;
        Vec2 position;
        int zOrder = 0;
    };

    static void initWithAdspotID(const std::string& spotKey);
    /// Ends the client and forgets all it knew. It must be called before the engine goes.
    static void shutDown();
    static void setOfflineData(std::string title, std::string text, std::string package, std::string iconPath);

    // The first of these three to hand out a network ad sends its impression.
    /// Of the house ad, its text.
    static std::string getTitle();
    /// Of the house ad, its title.
    static std::string getAdvertiserName();
    static std::unique_ptr<Sprite> getAdvertiserIcon();
    static std::string getUrl();
    static bool isOfflineMode();
    /// By the device's country or, if it has none, by the geolocation service. Once true, it stays true.
    static bool isIndonesia();

    static void setRefreshRate(int seconds);
    static void setTimerEnabled(bool enabled, int rate);

    // Widgets for a screen that has no ad panel of its own. A layer gets at most one of each.
    static void createTextAds(Node& layer, Vec2 position, const std::string& font, float fontSize, Color textColor,
                              Color ribbonColor, int zOrder);
    static void createIconAds(Node& layer, Vec2 position, int zOrder);
    /// Sends the latest ribbon and panel out of sight.
    static void removeAds();

private:
    struct State;
    static State& state();

    static void reset();
    static void adsScheduler(const std::function<void()>& callback, unsigned milliseconds);
    static void timer();
    static void fetchThroughHost();
    static void downloadAds();
    static void onAdDownloaded();
    static void downloadParseSuccess();
    static void downloadParseFailed();
    static void downloadIcon();
    static void onIconDownloaded();
    static void onIconDownloadError();
    static void downloadLocation();
    static void onLocationDownloaded();

    static bool handOut();
    static void registerImpressionOnce();
    static void registerImpression();

    static bool isReadyElseRetry(Node& layer, std::function<void()> retry);
    static std::unique_ptr<Button> createButton(Color colour, const Picture& normal, const Picture& pressed);
    static void TextAdsClickCallback();
};

}  // namespace kukivo
