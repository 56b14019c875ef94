/*
 * Checks which network's methods VantoAds calls for each service. The fixture is itself the host:
 * every call ends in call(), which notes it and answers, and callsOf() returns the notes of one
 * operation. VantoAds keeps its state between calls, so the order of the operations within a test
 * matters.
 */
#include "ads/VantoAds.h"

#include <gmock/gmock.h>

#include "services/Host.h"

namespace kukivo {
namespace {

using enum VantoAds::Service;

class AdFacade : public ::testing::Test, private Host {
protected:
    // The state of VantoAds is static and would otherwise carry over from the test before.
    AdFacade() {
        VantoAds::reset();
        setHost(this);
    }
    // The host pointer must not outlive the fixture that it points to.
    ~AdFacade() override { setHost(nullptr); }

    /// The calls that it makes, each as the first letter of the network and the method.
    std::string callsOf(const std::function<void()>& operation) {
        calls.clear();
        operation();
        return calls;
    }

    bool adMobIsReady = false;

private:
    std::optional<HostValue> call(const HostCall& call) override {
        // The letter comes from the class name after the last slash. Without a slash, rfind()
        // gives npos, and adding 1 wraps to the first letter.
        const char network = call.classPath[call.classPath.rfind('/') + 1];
        calls += (calls.empty() ? "" : " ") + std::string{network, '.'} + call.method;
        // Only A can have an interstitial ready, and only when the test says so. Other questions
        // get the caller's own fallback.
        return call.method == "isInterstitialReady" ? network == 'A' && adMobIsReady : call.fallback;
    }

    std::string calls;
};

TEST_F(AdFacade, EachServiceAsksItsOwnNetwork) {
    const auto interstitial = [] { VantoAds::showInterstitial(false); };
    // This call uses up the request that is dropped; without it the first interstitial row below
    // would come out empty.
    EXPECT_EQ(callsOf(interstitial), "") << "the first request of a run is dropped";

    // The rows run in order on the same state: the cross interstitial is asked for twice and shows
    // only the second time. Operations that a network lacks make no call, and value 4 reaches a
    // network only through the triggered ads.
    const std::tuple<VantoAds::Service, std::function<void()>, const char*> cases[] = {
        {AdMob, VantoAds::showBanner, "A.hideBanner A.showBanner"},
        {Vmax, VantoAds::setBannerToBottom, "V.changeBannerToBottom"},
        {Kidoz, VantoAds::isBannerReady, "K.isBannerReady"},
        {AdMob, VantoAds::isBannerReady, ""},
        {Kidoz, [] { VantoAds::setBannerBackdropVisible(true); }, "K.setBackdropVisibility"},
        {Vmax, [] { VantoAds::setBannerBackdropVisible(true); }, ""},
        {Vmax, interstitial, "V.showInterstitial"},
        {AdMobThenKidoz, interstitial, "A.isInterstitialReady K.showInterstitialAds"},
        {AdMobThenKidoz, VantoAds::isInterstitialVideoAvailable, "A.isInterstitialReady K.isInterstitialReady"},
        {Kidoz, VantoAds::showInterstitialVideo, "K.isInterstitialReady K.showInterstitialAds K.showInterstitialAds"},
        {Vmax, VantoAds::showInterstitialVideo,
         "V.isInterstitialVideoAvailable V.showInterstitial V.showInterstitialVideo"},
        {VantoAds::Service(4), VantoAds::showInterstitialVideo, ""},
        {VantoAds::Service(4), VantoAds::showBanner, ""},
        {VantoAds::Service(4), VantoAds::showTriggeredAds, "A.showTriggeredAds"},
        {Kidoz, VantoAds::showCrossInterstitial, ""},
        {Kidoz, VantoAds::showCrossInterstitial, "C.showCrossInterstitial"},
    };
    for (const auto& [service, operation, expected] : cases) {
        VantoAds::_AdServiceID = service;
        EXPECT_EQ(callsOf(operation), expected);
    }

    // In the table A was not ready, so K took over. Now A is ready and shows its own, and K is not
    // called at all.
    VantoAds::_AdServiceID = AdMobThenKidoz;
    adMobIsReady = true;
    EXPECT_EQ(callsOf(interstitial), "A.isInterstitialReady A.showInterstitialAds");
}

// What counts is the last wish, not the event: after hideBanner() even a failed load leads to
// another hide, in case something still shows.
TEST_F(AdFacade, ALateBannerIsHiddenOnlyWhereNoneIsWanted) {
    VantoAds::showBanner();
    EXPECT_EQ(callsOf(VantoAdsListener::onBannerLoaded), "");
    VantoAds::hideBanner();
    EXPECT_EQ(callsOf(VantoAdsListener::onBannerFailedToLoad), "A.hideBanner");
}

}  // namespace
}  // namespace kukivo
