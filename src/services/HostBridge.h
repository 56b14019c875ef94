#pragma once

#include <string>

#define KUKIVO_EXPORT extern "C" [[gnu::visibility("default")]]

namespace kukivo {

inline constexpr auto kDeviceClass = "com/vantoworks/wrapper/CreativeWrapper";
inline constexpr auto kAnalyticsClass = "com/vantoworks/library/FirebaseWrapper";

// One function for each of the host's device services that the game uses.

KUKIVO_EXPORT bool isInternetAvailable();
KUKIVO_EXPORT std::string getPackageName();
KUKIVO_EXPORT std::string getCountry();
/// Blocks until the host has fetched the page; empty on failure.
KUKIVO_EXPORT std::string getStringFromURL(const char* url);
KUKIVO_EXPORT void displayToast(const char* message, int duration);
KUKIVO_EXPORT void showRate();
KUKIVO_EXPORT void showMail();
KUKIVO_EXPORT void showMore();
KUKIVO_EXPORT void openOtherApps(const char* package);
KUKIVO_EXPORT bool isTablet();
KUKIVO_EXPORT std::string getUUID();
KUKIVO_EXPORT void copyScreenshot(const char* path, const char* name);

/// Hears from the host's device services, on any thread.
struct CreativeWrapperListener {
    static void onCopyFileToSDSuccess(const std::string& /*path*/) {}
};

}  // namespace kukivo
