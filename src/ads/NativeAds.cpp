/*
 * Keeps one ad current and hands out its parts. The timer starts a fetch through downloadAds();
 * the answer is parsed, then its icon is downloaded, and only a usable icon makes finishFetch()
 * switch to the network ad. Failures end in finishFetch(false), which leaves the house ad in
 * place. The getters choose between the two by _offlineMode, and the first to hand out a network
 * ad registers its impression. All of this works on the single State, so initWithAdspotID() has to
 * run before anything is downloaded.
 */
#include "ads/NativeAds.h"

#include "ads/Json.h"
#include "ads/NativeAdsState.h"
#include "ads/Untrusted.h"
#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/VantoAnalytics.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr int kFirstFetchTick = 5;
constexpr size_t kShortestAnswer = 15;
constexpr auto kAnswerFile = "ad.json";
constexpr auto kLocationFile = "location.json";
constexpr auto kIndonesia = "Indonesia";
/// The screens show a network icon at a third of its size, where the house ad's fits.
constexpr Size kIconRoom{320, 320};

std::filesystem::path stored(const std::string& name) {
    return Engine::get().platform().writableFolder / name;
}

std::filesystem::path iconFile(int number) {
    return stored(fmt::format("adicon{}.png", number));
}

}  // namespace

NativeAds::State& NativeAds::state() {
    static State current;
    return current;
}

void NativeAds::initWithAdspotID(const std::string& spotKey) {
    setRefreshRate(60);
    adsScheduler(timer, 1000);
    state()._textAdsSettings = {{}, framed({512, 50}), kFont, 25, kBlack, kWhite, 10};
    state()._iconAdsSettings = {{}, framedRight({935, 675}), 10};
    state()._nativeURL = fmt::format("{}/ad?adspot_id={}&ad_type=5&audience_id_type=3&os=android&number=1",
                                     settings().nativeAdUrl, spotKey);
    // Creates the downloader, so it must come before downloadLocation().
    reset();
    fetchThroughHost();
    downloadLocation();
}

void NativeAds::shutDown() {
    state() = {};
}

void NativeAds::reset() {
    state().parsed = {};
    state()._downloader = std::make_unique<Downloader>(Engine::get().transfers());
}

void NativeAds::setOfflineData(std::string title, std::string text, std::string package, std::string iconPath) {
    state().offline = {std::move(title), std::move(text), std::move(package), std::move(iconPath)};
}

void NativeAds::setRefreshRate(int seconds) {
    // A rate of 60 is stored as 61, so the refresh falls on the 61st tick after the last fetch
    // ended.
    state()._refreshTime = seconds + 1;
}

void NativeAds::setTimerEnabled(bool enabled, int rate) {
    state()._timerEnabled = enabled;
    setRefreshRate(enabled ? rate : 0);
}

void NativeAds::adsScheduler(const std::function<void()>& callback, unsigned milliseconds) {
    // Registers nothing while the timer is off. As setTimerEnabled() adds no tick of its own, the
    // timer must be on when initWithAdspotID() runs for the ad to refresh.
    if (state()._timerEnabled) state().ticks.emplace_back(callback, milliseconds);
}

void NativeAds::timer() {
    State& now = state();
    if (!now._timerEnabled) return;
    ++now._timer;
    // Skipped if a widget has already brought an answer by calling downloadAds(). When the
    // download itself fails, _nativeLoaded stays false and the count restarts from 0, so the next
    // attempt follows five ticks later.
    if (now._timer == kFirstFetchTick && !now._nativeLoaded) downloadAds();
    // If the refresh falls due during a fetch, it is passed over; the count runs on until
    // finishFetch() sets it back to 0.
    if (now._timer != now._refreshTime || now._onProgress) return;
    now._timer = 0;
    now._adsReady = false;
    now._offlineMode = true;
    downloadAds();
}

/// Blocks until the host answers.
void NativeAds::fetchThroughHost() {
    State& now = state();
    now._jsonData = hostOf(now._nativeURL).empty() ? "" : GlobalVar::jniGetStringFromURL(now._nativeURL);
}

void NativeAds::downloadAds() {
    State& now = state();
    // The timer and waiting widgets may both ask, but only one fetch runs at a time. Only
    // finishFetch() clears this flag, so a path that ended without it would block all later
    // fetches.
    if (now._onProgress) return;
    now._onProgress = true;
    now._downloader->download(now._nativeURL, stored(kAnswerFile), onAdDownloaded, downloadParseFailed);
}

void NativeAds::onAdDownloaded() {
    State& now = state();
    now._nativeLoaded = true;
    if (std::string text = readFile(stored(kAnswerFile)); text.size() >= kShortestAnswer)
        now._jsonData = std::move(text);
    if (now._jsonData.size() < kShortestAnswer) return downloadParseFailed();
    downloadParseSuccess();
}

void NativeAds::downloadParseSuccess() {
    State& now = state();
    const auto answer = parseJson(now._jsonData);
    const auto items = arrayMember(answer, "items");
    if (!items || items->empty()) return downloadParseFailed();

    // The new ad is not offered before its icon has arrived; until finishFetch(true) the getters
    // give the house ad.
    now._offlineMode = true;
    std::string missingKeys;
    const auto field = [&](const char* key) {
        const auto text = stringMember(items->front(), key);
        if (!text) missingKeys += fmt::format("{}. ", key);
        return text.value_or("");
    };
    // Braces evaluate from left to right, so missingKeys names the absent keys in this order, for
    // example "imp_url. title. ".
    now.parsed = {field("creative_url"), field("imp_url"), field("click_url"), field("title"),
                  field("displayed_advertiser")};
    if (!missingKeys.empty()) {
        downloadParseFailed();
        now._location = "IGNORE_LOCATION";
        // Peringatan: warning.
        VantoAnalytics::logAction("PERINGATAN", ("Native_Key invalid : " + missingKeys).c_str());
    }
    now._hasRegistered = false;
    downloadIcon();
    fetchThroughHost();
}

void NativeAds::downloadParseFailed() {
    state().parsed = {};
    // Without a network ad there is nothing to count, so registerImpressionOnce() must send
    // nothing.
    state()._hasRegistered = true;
    state().finishFetch(false);
    fetchThroughHost();
}

void NativeAds::downloadIcon() {
    State& now = state();
    // With the counter at 5, adicon3.png is removed and the new icon goes to adicon6.png, while
    // numbers 4 and 5 stay on disk.
    removePath(iconFile(now._refreshCounter - 2));
    ++now._refreshCounter;
    now._downloader->download(now.parsed.iconUrl, iconFile(now._refreshCounter), onIconDownloaded, onIconDownloadError);
}

void NativeAds::onIconDownloaded() {
    // A file that arrives but cannot be read as a picture counts as a failed download.
    if (!downloadedPicture(iconFile(state()._refreshCounter))) return onIconDownloadError();
    state().finishFetch(true);
    // Fewer than three characters mean that no location is known yet, so each ad that arrives
    // brings another attempt.
    if (state()._location.size() < 3) downloadLocation();
}

void NativeAds::onIconDownloadError() {
    state()._hasRegistered = true;
    state().finishFetch(false);
}

void NativeAds::downloadLocation() {
    state()._downloader->download(settings().geolocationUrl + "/json/", stored(kLocationFile), onLocationDownloaded);
}

void NativeAds::onLocationDownloaded() {
    const std::string text = readFile(stored(kLocationFile));
    const auto answer = parseJson(text);
    // An object without a country is kept as its raw text. That never equals kIndonesia, but from
    // three characters on it stops further requests.
    state()._location = answer.IsObject() ? stringMember(answer, "country").value_or(text) : "";
}

bool NativeAds::isIndonesia() {
    State& now = state();
    if (now._isIndonesia) return true;
    const std::string country = GlobalVar::jniGetCountry();
    // Only a true result lasts; a false one is worked out again at each call, as the location may
    // arrive later.
    return now._isIndonesia = (country.empty() ? now._location : country) == kIndonesia;
}

/// Notes that the current ad is being shown, and answers whether it is the network's.
bool NativeAds::handOut() {
    State& now = state();
    now._isShowingOnlineAds = !now._offlineMode;
    if (now._offlineMode) return false;
    now._activeURL = getUrl();
    registerImpressionOnce();
    return true;
}

void NativeAds::registerImpressionOnce() {
    if (!state()._hasRegistered) registerImpression();
    state()._hasRegistered = true;
}

void NativeAds::registerImpression() {
    if (!isOfflineMode()) Engine::get().transfers().send(state().parsed.impressionUrl);
}

std::string NativeAds::getTitle() {
    return handOut() ? state().parsed.title : state().offline.text;
}

std::string NativeAds::getAdvertiserName() {
    return handOut() ? state().parsed.advertiserName : state().offline.title;
}

std::unique_ptr<Sprite> NativeAds::getAdvertiserIcon() {
    const Picture icon = isOfflineMode() ? nullptr : downloadedPicture(iconFile(state()._refreshCounter), kIconRoom);
    // An unreadable icon gives up the whole network ad. This switches to offline mode, so
    // handOut() below already chooses the house icon.
    if (!isOfflineMode() && !icon) downloadParseFailed();
    return std::make_unique<Sprite>(handOut() ? icon : artFile(state().offline.iconPath));
}

std::string NativeAds::getUrl() {
    if (!isOfflineMode()) return state().parsed.clickUrl;
    return settings().appStoreUrl + "/store/apps/details?id=" + state().offline.package;
}

bool NativeAds::isOfflineMode() {
    return state()._offlineMode;
}

}  // namespace kukivo
