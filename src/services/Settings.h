#pragma once

#include <string>

namespace kukivo {

/// What differs from one publisher's build to another's. An empty address is never contacted or opened.
struct Settings {
    std::string version;
    std::string contentServiceUrl;  ///< Scheme and host for the launch reports.
    std::string apiKey;             ///< Of the content service.
    std::string nativeAdUrl;        ///< Scheme and host of the native-ad network.
    std::string adSpotKey;
    std::string geolocationUrl;  ///< Scheme and host.
    std::string appStoreUrl;     ///< Scheme and host of the app store's details pages.
    std::string houseAdText;
    std::string crossPromotionBaseUrl;
    std::string catalogueUrl;
    std::string storeBaseUrl;
    std::string storeDomain;
    std::string webSiteUrl;
    std::string stickerShopUrl;
    std::string facebookUrl;
    std::string twitterUrl;
    std::string instagramUrl;
    std::string googlePlusUrl;
    std::string mailAddress;  ///< Where the desktop host sends mail to the maker.

    /// The values of the CMake cache variables.
    static Settings ofThisBuild();
};

/// Those of the running application.
Settings& settings();

}  // namespace kukivo
