#pragma once

#include "services/Basics.h"

namespace kukivo {

/// The native ad that screens draw on their own panels; without a network ad, the house ad.
class NativeAds {
public:
    static void initWithAdspotID(const std::string& spotKey);
    /// Ends the client and forgets all it knew. It must be called before the engine goes.
    static void shutDown();
    static void setOfflineData(std::string title, std::string text, std::string package, std::string iconPath);

    static std::string getTitle();
    static std::unique_ptr<Sprite> getAdvertiserIcon();
    static bool isOfflineMode();
    static bool isIndonesia();
};

}  // namespace kukivo
