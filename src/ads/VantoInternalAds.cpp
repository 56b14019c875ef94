#include "ads/VantoInternalAds.h"

namespace kukivo {

void VantoInternalAds::init() {}

void VantoInternalAds::shutDown() {}

bool VantoInternalAds::isAdLoaded(int) {
    return false;
}

void VantoInternalAds::addSideAds(Node&, Vec2, int, int) {}

void VantoInternalAds::setSideAdsVisible(Node&, bool) {}

void VantoInternalAds::showExitAds(Node&, Button::Callback, const std::string&, const std::string&) {}

void VantoInternalAds::hideExitAds(Node&) {}

}  // namespace kukivo
