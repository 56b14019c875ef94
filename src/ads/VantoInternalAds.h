#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Promotes the maker's other apps: the feed, the menu's side panel and the exit dialog.
class VantoInternalAds {
public:
    static inline bool isShowingExitAds = false;

    static void init();
    /// Ends the client and forgets all it knew. It must be called before the engine goes.
    static void shutDown();
    /// Whether the entry's picture is there. Every true answer counts as an impression.
    static bool isAdLoaded(int id);

    static void addSideAds(Node& host, Vec2 storePosition, int z, int mode);
    static void setSideAdsVisible(Node& host, bool visible);
    /// `onClose` runs when the close button is tapped, and again from hideExitAds, with isShowingExitAds cleared.
    static void showExitAds(Node& host, Button::Callback onClose, const std::string& panelPicture,
                            const std::string& closePicture);
    static void hideExitAds(Node& host);
};

}  // namespace kukivo
