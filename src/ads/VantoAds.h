#pragma once

#include <atomic>

namespace kukivo {

/// The one door to the ad networks, which live in the host.
class VantoAds {
public:
    enum class Service { AdMob = 0, Vmax = 1, Kidoz = 2, AdMobThenKidoz = 3 };

    static inline Service _AdServiceID = Service::AdMobThenKidoz;
    static inline std::atomic<bool> _allowBanner = true;
    static inline bool _isFirstAd = true;
    static inline int _crossInterstitialCounter = 0;

    /// Gives the values above what they have when the program starts.
    static void reset();

    static void hideBanner();
    static void showBanner();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static bool isBannerReady();

    /// The first request of a run is dropped.
    static void showInterstitial(bool flag);
    static bool isInterstitialReady();
    /// Shows at every second call.
    static void showCrossInterstitial();
    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    static void showInterstitialVideo();
};

/// Hears the host's ad events, on any thread.
struct VantoAdsListener {
    /// A banner that arrives late, on a screen that wants none, is hidden again.
    static void onBannerLoaded();
    static void onBannerFailedToLoad() { onBannerLoaded(); }
    static void onInterstitialShown() {}
    static void onInterstitialDismissed() {}
};

}  // namespace kukivo
