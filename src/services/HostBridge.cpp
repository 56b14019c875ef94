/*
 * Passes each device request of the game to one static method of the host's device class through
 * callHost, whose template argument fixes the kind of result and so the fallback: false or an
 * empty text. The header's declarations give these functions C linkage, so no name here can be
 * overloaded.
 */
#include "services/HostBridge.h"

#include "services/Host.h"

namespace kukivo {

bool isInternetAvailable() {
    return callHost<bool>(kDeviceClass, "hasInternetAccess");
}

std::string getPackageName() {
    return callHost<std::string>(kDeviceClass, "getPackageName");
}

std::string getCountry() {
    return callHost<std::string>(kDeviceClass, "getCountry");
}

// A null address goes out as an empty text.
std::string getStringFromURL(const char* url) {
    return callHost<std::string>(kDeviceClass, "getStringFromURL", url);
}

void displayToast(const char* message, int duration) {
    callHost(kDeviceClass, "showToast", message, duration);
}

void showRate() {
    callHost(kDeviceClass, "showRate");
}

void showMail() {
    callHost(kDeviceClass, "showMail");
}

void showMore() {
    callHost(kDeviceClass, "showMore");
}

void openOtherApps(const char* package) {
    callHost(kDeviceClass, "openOtherApp", package);
}

bool isTablet() {
    return callHost<bool>(kDeviceClass, "isTablet");
}

std::string getUUID() {
    return callHost<std::string>(kDeviceClass, "getUUID");
}

void copyScreenshot(const char* path, const char* name) {
    callHost(kDeviceClass, "copyFileToSD", path, name);
}

}  // namespace kukivo
