#pragma once

#include <list>

#include "ads/NativeAds.h"
#include "ads/Tick.h"
#include "engine/net/Transfers.h"

namespace kukivo {

/// All that NativeAds knows, kept together so that it can be forgotten at once.
struct NativeAds::State {
    struct NetworkAd {
        std::string iconUrl;
        std::string impressionUrl;
        std::string clickUrl;
        std::string title;
        std::string advertiserName;
    };

    struct HouseAd {
        std::string title;
        std::string text;
        std::string package;
        std::string iconPath;
    };

    /// Each attempt to fetch an ad ends here, whether or not it has brought one.
    void finishFetch(bool online) {
        _timer = 0;
        _adsReady = true;
        _onProgress = false;
        _offlineMode = !online;
    }

    std::string _nativeURL;
    std::string _jsonData;  ///< The latest answer; it stands in for an answer file that is too short.
    NetworkAd parsed;
    HouseAd offline;
    std::string _activeURL;  ///< Of the network ad last handed out, which a widget may show after it has been replaced.
    std::string _location;
    bool _isIndonesia = false;

    int _timer = 0;  ///< Ticks since the last fetch ended.
    int _refreshTime = 0;
    bool _timerEnabled = true;
    int _refreshCounter = 2;  ///< Numbers the icon files.

    bool _offlineMode = true;
    bool _adsReady = false;       ///< A fetch has ended since the start or the last refresh.
    bool _onProgress = false;     ///< A fetch is under way.
    bool _nativeLoaded = false;   ///< An answer file has arrived in this run.
    bool _hasRegistered = false;  ///< The current ad's impression has been sent, or is not to be.
    bool _isShowingOnlineAds = false;

    std::unique_ptr<Downloader> _downloader;
    std::list<Tick> ticks;

    textAdsSettingsStruct _textAdsSettings;  ///< Of the ribbon last asked for.
    iconAdsSettingsStruct _iconAdsSettings;  ///< Of the panel last asked for.
    bool _textAdsAllowedScene = false;       ///< A ribbon has been asked for since the last removeAds.
    bool _iconAdsAllowedScene = false;       ///< The same for a panel.
    Handle<Button> ribbonPointer;
    bool ribbonCameFromBelow = false;
    Handle<Button> panelPointer;
};

}  // namespace kukivo
