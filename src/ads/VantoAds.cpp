/*
 * Passes ad requests on to wrapper classes in the host, picked by _AdServiceID at the moment of
 * the call, so a change of service takes effect with the next request. Banner requests go through
 * tellBanner and bannerClass, while full-screen ads are matched to their wrappers in a switch of
 * their own. The static fields carry the rest of the state: whether a banner is wanted, whether
 * the first interstitial is still to be dropped, and how often the cross interstitial was asked
 * for.
 */
#include "ads/VantoAds.h"

#include "services/Host.h"

namespace kukivo {
namespace {

using enum VantoAds::Service;

constexpr auto kAdMobInterstitial = "com/vantoworks/library/AdMobInterstitialAdsWrapper";
constexpr auto kVmaxInterstitial = "com/vantoworks/library/VmaxInterstitialWrapper";
constexpr auto kKidozInterstitial = "com/vantoworks/library/KidozInterstitialAdsWrapper";
constexpr auto kCrossInterstitial = "com/vantoworks/library/ChartboostWrapper";
constexpr auto kTriggeredAds = "com/vantoworks/library/AdMobTriggeredAdsWrapper";
constexpr auto kVmaxVideo = "com/vantoworks/library/VmaxInterstitialVideoWrapper";

/// Null for a service that is not known.
const char* bannerClass() {
    switch (VantoAds::_AdServiceID) {
        case AdMob:
        case AdMobThenKidoz: return "com/vantoworks/library/AdMobBannerWrapper";
        case Vmax: return "com/vantoworks/library/VmaxBannerWrapperNoAPI";
        case Kidoz: return "com/vantoworks/library/KidozBannerWrapper";
    }
    return nullptr;
}

// With an unknown service the call is dropped, so no null class name reaches the host.
template <class... Arguments>
void tellBanner(const char* method, Arguments... arguments) {
    if (const char* wrapper = bannerClass()) callHost(wrapper, method, arguments...);
}

bool hasInterstitial(const char* wrapper) {
    return callHost<bool>(wrapper, "isInterstitialReady");
}

}  // namespace

void VantoAds::reset() {
    _AdServiceID = AdMobThenKidoz;
    _allowBanner = true;
    _isFirstAd = true;
    _crossInterstitialCounter = 0;
}

// The flag falls before the host is told, so a banner whose arrival is reported from now on is
// hidden by onBannerLoaded too.
void VantoAds::hideBanner() {
    _allowBanner = false;
    tellBanner("hideBanner");
}

// hideBanner clears _allowBanner, so the flag has to be raised after it. The other way round, the
// next onBannerLoaded would hide the banner that was just asked for.
void VantoAds::showBanner() {
    hideBanner();
    _allowBanner = true;
    tellBanner("showBanner");
}

void VantoAds::setBannerToTop() {
    tellBanner("changeBannerToTop");
}

void VantoAds::setBannerToBottom() {
    tellBanner("changeBannerToBottom");
}

void VantoAds::setBannerBackdropVisible(bool visible) {
    if (_AdServiceID != Vmax) tellBanner("setBackdropVisibility", visible);
}

// AdMob alone and Vmax answer false without a question to the host. The two services let through
// both have a wrapper, so bannerClass cannot be null here. AdMobThenKidoz asks the AdMob one, as
// it does for all banner calls.
bool VantoAds::isBannerReady() {
    return (_AdServiceID == Kidoz || _AdServiceID == AdMobThenKidoz) && callHost<bool>(bannerClass(), "isBannerReady");
}

void VantoAds::showInterstitial(bool flag) {
    if (_isFirstAd) {
        _isFirstAd = false;
        return;
    }
    const auto showFrom = [flag](const char* wrapper) { callHost(wrapper, "showInterstitialAds", flag); };
    switch (_AdServiceID) {
        case AdMob: return showFrom(kAdMobInterstitial);
        case Vmax: return void(callHost(kVmaxInterstitial, "showInterstitial"));
        case Kidoz: return showFrom(kKidozInterstitial);
        case AdMobThenKidoz:
            // AdMob has the first choice. When it has nothing ready, Kidoz is told to show without
            // being asked whether it is ready.
            return showFrom(hasInterstitial(kAdMobInterstitial) ? kAdMobInterstitial : kKidozInterstitial);
    }
}

bool VantoAds::isInterstitialReady() {
    switch (_AdServiceID) {
        case AdMob: return hasInterstitial(kAdMobInterstitial);
        case Vmax: return hasInterstitial(kVmaxInterstitial);
        case Kidoz: return hasInterstitial(kKidozInterstitial);
        case AdMobThenKidoz: return hasInterstitial(kAdMobInterstitial) || hasInterstitial(kKidozInterstitial);
    }
    return false;
}

// The counter is tested before it grows: the first call sees 0 and shows nothing, the second sees
// 1 and shows, the third sees 2 and is silent again.
void VantoAds::showCrossInterstitial() {
    if (_crossInterstitialCounter % 2 == 1) callHost(kCrossInterstitial, "showCrossInterstitial");
    ++_crossInterstitialCounter;
}

bool VantoAds::isTriggeredAdsReady() {
    return callHost<bool>(kTriggeredAds, "isTriggeredAdsReady");
}

void VantoAds::showTriggeredAds() {
    callHost(kTriggeredAds, "showTriggeredAds");
}

bool VantoAds::isInterstitialVideoAvailable() {
    return _AdServiceID == Vmax ? callHost<bool>(kVmaxVideo, "isInterstitialVideoAvailable") : isInterstitialReady();
}

void VantoAds::showInterstitialVideo() {
    if (!isInterstitialVideoAvailable()) showInterstitial(true);
    if (_AdServiceID == Vmax) {
        callHost(kVmaxVideo, "showInterstitialVideo");
    } else {
        showInterstitial(true);
    }
}

void VantoAdsListener::onBannerLoaded() {
    if (!VantoAds::_allowBanner) VantoAds::hideBanner();
}

}  // namespace kukivo
