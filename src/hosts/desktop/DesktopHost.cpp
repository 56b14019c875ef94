/*
 * Answers the game's calls to its device by class path and method name. Library calls get the
 * fallback they brought along, and device calls go to the desktop functions, the engine or the
 * settings. A nullopt says that this host does not know the call.
 */
#include "hosts/desktop/DesktopHost.h"

#include "engine/Engine.h"
#include "engine/net/Exchange.h"
#include "hosts/desktop/Desktop.h"
#include "services/HostBridge.h"
#include "services/Settings.h"

namespace kukivo {
namespace {

using namespace std::chrono_literals;

constexpr auto kPackage = "com.vantoworks.pindokukivo";

HostValue open(const std::string& address) {
    engine::Engine::get().openAddress(address);
    return {};
}

HostValue openStorePage(const std::string& package) {
    const std::string& store = settings().appStoreUrl;
    // Without a store the whole address stays empty, because a path alone would lead nowhere.
    return open(store.empty() ? "" : store + "/store/apps/details?id=" + package);
}

HostValue showToast(const std::string& message, int durationCode) {
    engine::Engine::get().showToast(message, durationCode == 0 ? 1 : 2);
    return {};
}

}  // namespace

std::optional<HostValue> DesktopHost::call(const HostCall& call) {
    if (call.classPath.starts_with("com/vantoworks/library/")) return call.fallback;
    if (call.classPath != kDeviceClass) return std::nullopt;

    const std::string& method = call.method;
    // A function, so that the arguments are read only for the methods that have them; at throws
    // when there is none.
    const auto text = [&] { return std::get<std::string>(call.arguments.at(0)); };
    if (method == "hasInternetAccess") return desktop::isOnline();
    if (method == "getPackageName") return std::string(kPackage);
    if (method == "getCountry") return desktop::country();
    if (method == "getStringFromURL") return fetch(text());
    if (method == "showToast") return showToast(text(), std::get<int>(call.arguments.at(1)));
    if (method == "showRate") return openStorePage(kPackage);
    if (method == "openOtherApp") return openStorePage(text());
    if (method == "showMail") return open(settings().mailAddress.empty() ? "" : "mailto:" + settings().mailAddress);
    if (method == "showMore") return open(settings().catalogueUrl);
    if (method == "isTablet") return false;
    return std::nullopt;
}

/// The game stands still meanwhile, so this gives up early, and after a failure does not try again for a while.
std::string DesktopHost::fetch(const std::string& address) {
    // The limit starts at the earliest time there is, so the first fetch goes through.
    if (now() < noFetchBefore) return "";
    auto response = engine::Exchange::perform({.address = address, .timeLimit = 250ms});
    // The minute counts from the end of the failed try: after one that gives up at 10 s, fetches
    // return an empty string until 70 s.
    if (!response.ok) noFetchBefore = now() + 1min;
    return std::move(response.body);
}

}  // namespace kukivo
