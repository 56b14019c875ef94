/*
 * Answers GlobalVar's device calls, some through plain host functions and others from the engine
 * or the settings. Screens thus need to know GlobalVar alone, and the pages of the social networks
 * all open by way of jniShowUrl.
 */
#include "engine/Engine.h"
#include "engine/audio/SoundPlayer.h"
#include "services/GlobalVar.h"
#include "services/HostBridge.h"
#include "services/Settings.h"

namespace kukivo {

bool GlobalVar::jniHasInternet() {
    return isInternetAvailable();
}

std::string GlobalVar::jniGetPackageName() {
    return getPackageName();
}

std::string GlobalVar::jniGetCountry() {
    return getCountry();
}

std::string GlobalVar::jniGetStringFromURL(const std::string& url) {
    return getStringFromURL(url.c_str());
}

void GlobalVar::jniDisplayToast(const std::string& message, int duration) {
    displayToast(message.c_str(), duration);
}

void GlobalVar::jniShowRate() {
    showRate();
}

void GlobalVar::jniShowMail() {
    showMail();
}

void GlobalVar::jniShowMore() {
    showMore();
}

void GlobalVar::jniOpenOtherApps(const std::string& package) {
    openOtherApps(package.c_str());
}

bool GlobalVar::jniIsTablet() {
    return isTablet();
}

void GlobalVar::jniShowUrl(const std::string& url) {
    Engine::get().openAddress(url);
}

void GlobalVar::jniShowFB() {
    jniShowUrl(settings().facebookUrl);
}

void GlobalVar::jniShowTwitter() {
    jniShowUrl(settings().twitterUrl);
}

void GlobalVar::jniShowInstagram() {
    jniShowUrl(settings().instagramUrl);
}

void GlobalVar::jniShowGooglePlus() {
    jniShowUrl(settings().googlePlusUrl);
}

void GlobalVar::jniExitApp() {
    // The sound is ended while the engine is still running, before it is told to quit.
    Engine::get().sound().end();
    Engine::get().quit();
}

std::string GlobalVar::jniGetUUID() {
    return getUUID();
}

std::string GlobalVar::jniGetName() {
    return "";
}

std::string GlobalVar::jniGetVersion() {
    return settings().version;
}

void GlobalVar::jniCopyScreenshot(const std::string& name) {
    // Joining with an empty name gives the folder a closing separator, so that the name can simply
    // be appended: files becomes files/ and then files/a.png. The appended text is a temporary, so
    // its pointer holds good only during the call.
    const std::string path = Engine::get().platform().writableFolder / "";
    copyScreenshot((path + name).c_str(), name.c_str());
}

}  // namespace kukivo
