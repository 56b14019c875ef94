/*
 * Downloads a JSON feed of promoted apps and their pictures into a folder of its own, and serves
 * both to the side panel and the exit dialog. init starts the retry tick and the first download; a
 * feed that arrives goes through parseAds, which fills the entry list and queues a download for
 * each picture named. Any failed download raises one shared flag, and the next tick then starts
 * again from the feed. Whether a picture has arrived is not recorded: the file is read and decoded
 * when someone asks.
 */
#include "ads/VantoInternalAds.h"

#include "ads/DownloadPool.h"
#include "ads/ExitDialog.h"
#include "ads/Json.h"
#include "ads/SidePanel.h"
#include "ads/Tick.h"
#include "ads/Untrusted.h"
#include "engine/Log.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

using AdsStruct = VantoInternalAds::AdsStruct;

/// A hostile feed could name pictures by the hundred thousand, each to be stored and then decoded for the menu.
constexpr size_t kMostEntries = 32;
constexpr auto kSidePanelName = "LAYER_MORE";
constexpr auto kExitDialogName = "LAYER_EXIT";

// All state of the client sits in one object, so that shutDown can drop it with a single
// assignment.
struct Client {
    std::string _packageName;
    std::string _platform;
    std::string _requestURL;
    std::string _titleID;
    std::string _titleEN;
    std::string _descriptionID;
    std::string _descriptionEN;
    std::vector<AdsStruct> adsVector;
    bool _isFailedDownload = false;  ///< Since the last retry.
    DownloadPool pool;
    std::unique_ptr<Tick> retryTick;
};

Client client;

std::filesystem::path folder() {
    return Engine::get().platform().writableFolder / "internal";
}

std::filesystem::path feedFile() {
    return folder() / "VTOAds.json";
}

// With "ads_view" and id 7 the path is /cross/v1/ads_view/7/, then the package name and /android.
// The package name is read at each call, so setPackageName changes these addresses; the platform
// is fixed, so setPlatformName does not.
std::string reportAddress(std::string_view what, int id) {
    return fmt::format("{}/cross/v1/{}/{}/{}/android", settings().crossPromotionBaseUrl, what, id, client._packageName);
}

// A failure only raises the flag and does not run `onSuccess`. The file is not asked for again by
// itself but as part of the next full round.
void download(
    std::string address, std::filesystem::path file, std::function<void()> onSuccess = [] {}) {
    client.pool.add({std::move(address), std::move(file), [onSuccess = std::move(onSuccess)](bool succeeded) {
                         if (succeeded) return onSuccess();
                         client._isFailedDownload = true;
                     }});
}

}  // namespace

void VantoInternalAds::init() {
    client._packageName = GlobalVar::jniGetPackageName();
    client._platform = "android";
    client._requestURL = fmt::format("{}/cross/v1/ads_request/{}/{}", settings().crossPromotionBaseUrl,
                                     client._packageName, client._platform);
    // Pictures left from an earlier run would otherwise pass for downloaded ones in isAdLoaded
    // before the new feed is in.
    removePath(folder());
    // The tick calls retryDownload at once, but on a fresh client no failure is noted yet, so that
    // call does nothing and the first fetch is the one below.
    downloadFailScheduler(retryDownload, 25'000);
    downloadAds();
}

void VantoInternalAds::downloadFailScheduler(const std::function<void()>& callback, unsigned milliseconds) {
    client.retryTick = std::make_unique<Tick>(callback, milliseconds);
}

// Replacing the client destroys its Tick, which removes its node from the engine's stage. That is
// why the engine must still exist here.
void VantoInternalAds::shutDown() {
    client = {};
    isShowingExitAds = false;
}

void VantoInternalAds::setPackageName(std::string name) {
    client._packageName = std::move(name);
}

void VantoInternalAds::setPlatformName(std::string name) {
    client._platform = std::move(name);
}

void VantoInternalAds::downloadAds() {
    download(client._requestURL, feedFile(), onFeedDownloaded);
}

// The flag is lowered before the new round starts, so that a failure within that round is kept for
// the next tick. The round fetches the feed again and, once it is parsed, the picture of each
// entry, including those that had arrived.
void VantoInternalAds::retryDownload() {
    if (!client._isFailedDownload) return;
    client._isFailedDownload = false;
    downloadAds();
}

void VantoInternalAds::onFeedDownloaded() {
    parseAds(readFile(feedFile()));
}

// Works as an update: a text missing from the feed keeps its former value, and a feed without an
// "ads" array leaves the old entries in place. An empty array does clear them.
void VantoInternalAds::parseAds(const std::string& text) {
    const auto feed = parseJson(text);
    const auto update = [&](std::string& kept, const char* key) { kept = stringMember(feed, key).value_or(kept); };
    update(client._titleID, "title_id");
    update(client._titleEN, "title_en");
    update(client._descriptionID, "desc_id");
    update(client._descriptionEN, "desc_en");

    const auto ads = arrayMember(feed, "ads");
    if (!ads) return;
    client.adsVector.clear();
    for (const auto& ad : *ads) {
        const auto id = intMember(ad, "id_unit");
        if (!id) continue;
        // Entries without an id have been skipped by now and do not count. A feed with exactly 32
        // usable entries is taken whole; the 33rd ends the parsing before its picture is
        // requested.
        if (client.adsVector.size() == kMostEntries)
            return log("ads", "the feed is cut off after {} entries", kMostEntries);
        const std::string name = stringMember(ad, "name_unit").value_or("");
        const auto imageUrl = stringMember(ad, "url_image");
        if (imageUrl) downloadImage(*id, *imageUrl);
        // A name such as "exit_1" gives an exit picture, while "my_exit" or no name at all gives a
        // side icon. A missing "clickable" compares unequal to 0, so only an explicit 0 turns the
        // tap off.
        client.adsVector.push_back({*id, name.starts_with("exit") ? Kind::ExitPicture : Kind::SideIcon, name,
                                    imageUrl.value_or(""), intMember(ad, "clickable") != 0});
    }
}

void VantoInternalAds::downloadImage(int id, const std::string& url) {
    download(url, getAdImagePath(id));
}

void VantoInternalAds::registerImpression(int id) {
    Engine::get().transfers().send(reportAddress("ads_view", id));
}

const std::vector<AdsStruct>& VantoInternalAds::entries() {
    return client.adsVector;
}

std::string VantoInternalAds::getAdTitleID() {
    return client._titleID;
}

std::string VantoInternalAds::getAdTitleEN() {
    return client._titleEN;
}

std::string VantoInternalAds::getAdDescriptionID() {
    return client._descriptionID;
}

std::string VantoInternalAds::getAdDescriptionEN() {
    return client._descriptionEN;
}

// Searches from the back and stops at index 0 without comparing it. With the ids 5, 7, 5 the
// answer for 5 is 2, and for 9 it is 0. An empty list gives 0 as well, so a caller must check for
// that before using the index, as isAdClickable does.
int VantoInternalAds::getAdIdxByID(int id) {
    int index = std::max(int(entries().size()) - 1, 0);
    while (index > 0 && entries()[index].id != id) --index;
    return index;
}

// Each call reads and decodes the file, and each success sends a report over the network, so this
// is not a test to repeat every frame. getAdSprite finds out the same without a report.
bool VantoInternalAds::isAdLoaded(int id) {
    if (!downloadedPicture(getAdImagePath(id))) return false;
    registerImpression(id);
    return true;
}

bool VantoInternalAds::isAdClickable(int id) {
    return !entries().empty() && entries()[getAdIdxByID(id)].clickable;
}

std::string VantoInternalAds::getAdClickURL(int id) {
    return reportAddress("ads_click", id);
}

// Named by id alone, so entries that share an id share one file. The ending is .png even for a
// JPEG, which is harmless because the decoder goes by the first bytes.
std::string VantoInternalAds::getAdImagePath(int id) {
    return folder() / fmt::format("unit{}_ads.png", id);
}

std::unique_ptr<Sprite> VantoInternalAds::getAdSprite(int id) {
    const Picture picture = downloadedPicture(getAdImagePath(id));
    return picture ? std::make_unique<Sprite>(picture) : nullptr;
}

// Opens the click-report address built from the id; the feed supplies no target address of its
// own.
void VantoInternalAds::openAd(int id) {
    if (isAdClickable(id)) openOutside(getAdClickURL(id));
}

// The panel is moved back by the host's horizontal shift, so that it lines up with the window, and
// the store position is moved forward by as much to stay where the caller put it. With the host at
// x = 100, a store at 50 is passed on as 150 in a panel at -100. `mode` is cast unchecked and must
// be 0, 1 or 2.
void VantoInternalAds::addSideAds(Node& host, Vec2 storePosition, int z, int mode) {
    const Vec2 hostShift{host.position().x, 0};
    host.add<SidePanel>(storePosition + hostShift, SidePanel::Mode(mode)).name(kSidePanelName).at(-hostShift).z(z);
}

void VantoInternalAds::setSideAdsVisible(Node& host, bool visible) {
    if (Node* panel = host.childNamed(kSidePanelName)) panel->show(visible);
}

void VantoInternalAds::showExitAds(Node& host, Button::Callback onClose, const std::string& panelPicture,
                                   const std::string& closePicture) {
    showExitAds(host, std::move(onClose), std::make_unique<Sprite>(VantoRes::picture(panelPicture)), closePicture);
}

void VantoInternalAds::showExitAds(Node& host, Button::Callback onClose, std::unique_ptr<Sprite> panel,
                                   const std::string& closePicture) {
    isShowingExitAds = true;
    auto& dialog = host.add<ExitDialog>(std::move(panel), closePicture, std::move(onClose));
    dialog.name(kExitDialogName).at({-host.position().x, 0}).z(99);
}

// The cast gives null both when no child has the name and when that child is not an ExitDialog, so
// a needless call does nothing.
void VantoInternalAds::hideExitAds(Node& host) {
    auto* dialog = dynamic_cast<ExitDialog*>(host.childNamed(kExitDialogName));
    if (!dialog) return;
    // Cleared before close(), so that the callback run from there already finds no exit ad
    // showing.
    isShowingExitAds = false;
    // Under its new name a second call does not find it.
    dialog->name("LAYER_USED");
    dialog->close();
}

}  // namespace kukivo
