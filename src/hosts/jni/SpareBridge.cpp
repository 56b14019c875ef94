// The bridge functions that the library exports but the game never calls. Each calls the host's method of its own name.

#include "services/Host.h"
#include "services/HostBridge.h"

namespace kukivo {

// The one word becomes both the exported symbol and the text of the Java method's name:
// DEVICE_COMMAND(showBanner) defines showBanner() and calls "showBanner". Renaming an entry
// therefore changes both sides, and a misspelt one still compiles.
#define DEVICE_COMMAND(name)           \
    KUKIVO_EXPORT void name() {        \
        callHost(kDeviceClass, #name); \
    }

// With no argument to deduce it from, the result type must be spelt out. JNI finds a method by its
// return type as well as its name, so Result has to agree with the Java declaration.
#define DEVICE_QUERY(Result, name)                    \
    KUKIVO_EXPORT Result name() {                     \
        return callHost<Result>(kDeviceClass, #name); \
    }

// The macros bring their own braces, so the entries take no semicolon. A name can stand here only
// once, or the function would be defined twice.
DEVICE_COMMAND(showBanner)
DEVICE_COMMAND(hideBanner)
DEVICE_COMMAND(changeBannerToTop)
DEVICE_COMMAND(changeBannerToBottom)
DEVICE_COMMAND(showInterstitial)
DEVICE_COMMAND(showInterstitialID)
DEVICE_COMMAND(showInterstitialEN)
DEVICE_COMMAND(showInterstitialVideo)
DEVICE_COMMAND(showCloseAds)
DEVICE_COMMAND(showCloseAdsMust)
DEVICE_COMMAND(showBannerAdmob)
DEVICE_COMMAND(hideBannerAdmob)
DEVICE_COMMAND(showInterstitialAdmob)
DEVICE_COMMAND(showCrossPromotion)
DEVICE_COMMAND(showRewardVideo)
DEVICE_COMMAND(showTriggeredAds)
DEVICE_COMMAND(loginFB)
DEVICE_COMMAND(showLoadingDialog)
DEVICE_COMMAND(hideLoadingDialog)
DEVICE_COMMAND(clearAllNotification)
DEVICE_COMMAND(updateNotification)
DEVICE_COMMAND(showDialogUpdate)
DEVICE_COMMAND(GPGOpenLeaderboard)
DEVICE_COMMAND(exitApp)

DEVICE_QUERY(bool, isInterstitialVideoAvailable)
DEVICE_QUERY(bool, isRewardVideoAvailable)
DEVICE_QUERY(bool, isTriggeredAdsReady)
DEVICE_QUERY(bool, isBannerLoaded)
DEVICE_QUERY(bool, isGPGSignedIn)
DEVICE_QUERY(bool, GPGIsScoreLoaded)
DEVICE_QUERY(int, getVersionSDK)
DEVICE_QUERY(int, getAvailableMemory)
DEVICE_QUERY(int, getDeviceCapabilityCode)
DEVICE_QUERY(int, GPGGetScore)
DEVICE_QUERY(std::string, GPGGetPlayerName)

KUKIVO_EXPORT void logScreen(const char* screen) {
    callHost(kAnalyticsClass, "logScreen", screen);
}

// Both parameters are C strings, so swapping them would compile without a word; keep their order
// equal to that of the Java method.
KUKIVO_EXPORT void logEvent(const char* event, const char* detail) {
    callHost(kAnalyticsClass, "logEvent", event, detail);
}

KUKIVO_EXPORT void logAction(const char* action, const char* detail) {
    callHost(kAnalyticsClass, "logAction", action, detail);
}

// Unlike logScreen, this one goes to the device class, as logEventGA does.
KUKIVO_EXPORT void logScreenGA(const char* screen) {
    callHost(kDeviceClass, "logScreenGA", screen);
}

KUKIVO_EXPORT void logEventGA(const char* category, const char* action, const char* label) {
    callHost(kDeviceClass, "logEventGA", category, action, label);
}

KUKIVO_EXPORT bool isAppInstalled(const char* package) {
    return callHost<bool>(kDeviceClass, "isAppInstalled", package);
}

KUKIVO_EXPORT void shareFB(const char* message) {
    callHost(kDeviceClass, "shareFB", message);
}

KUKIVO_EXPORT void GPGSubmitScore(int score) {
    // The score travels as an int, which makes it part of the signature that the Java method must
    // have.
    callHost(kDeviceClass, "GPGSubmitScore", score);
}

}  // namespace kukivo
