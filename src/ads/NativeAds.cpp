#include "ads/NativeAds.h"

#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

std::string _offlineText;
std::string _offlineIconPath;

}  // namespace

void NativeAds::initWithAdspotID(const std::string&) {}

void NativeAds::shutDown() {}

void NativeAds::setOfflineData(std::string, std::string text, std::string, std::string iconPath) {
    _offlineText = std::move(text);
    _offlineIconPath = std::move(iconPath);
}

std::string NativeAds::getTitle() {
    return _offlineText;
}

std::unique_ptr<Sprite> NativeAds::getAdvertiserIcon() {
    return std::make_unique<Sprite>(artFile(_offlineIconPath));
}

bool NativeAds::isOfflineMode() {
    return true;
}

bool NativeAds::isIndonesia() {
    return GlobalVar::jniGetCountry() == "Indonesia";
}

}  // namespace kukivo
