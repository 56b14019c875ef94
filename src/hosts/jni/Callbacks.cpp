// The native methods of the host's wrapper classes. The host may call them on any thread.

#include "ads/VantoAds.h"
#include "hosts/jni/JavaHost.h"
#include "services/HostBridge.h"

namespace kukivo {

// The Java VM finds a native method by this name, made of the package, the class and the method,
// so renaming one of them on one side alone breaks the call.
KUKIVO_EXPORT void Java_com_vantoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* java, jclass,
                                                                                     jstring path) {
    // The env pointer belongs to the calling thread and the string reference ends with this call,
    // so the path is converted before it goes on.
    CreativeWrapperListener::onCopyFileToSDSuccess(fromJava(*java, path));
}

// The name is pasted onto the package prefix: ChartboostWrapper_onInterstitialShown becomes
// Java_com_vantoworks_library_ChartboostWrapper_onInterstitialShown. It has to match the Java
// class and method letter by letter.
#define AD_CALLBACK(name, event)                                             \
    KUKIVO_EXPORT void Java_com_vantoworks_library_##name(JNIEnv*, jclass) { \
        VantoAdsListener::event();                                           \
    }

// The networks share four events that carry no arguments, so the listener is not told which
// network it was. The Java names differ in places: NotLoaded becomes onBannerFailedToLoad, and
// Amazon's methods have its name in them.
AD_CALLBACK(AdMobBannerWrapper_onBannerLoaded, onBannerLoaded)
AD_CALLBACK(AdMobBannerWrapper_onBannerNotLoaded, onBannerFailedToLoad)
AD_CALLBACK(InmobiBannerAdsWrapper_onBannerLoaded, onBannerLoaded)
AD_CALLBACK(InmobiBannerAdsWrapper_onBannerNotLoaded, onBannerFailedToLoad)
AD_CALLBACK(KidozBannerWrapper_onBannerLoaded, onBannerLoaded)
AD_CALLBACK(KidozBannerWrapper_onBannerNotLoaded, onBannerFailedToLoad)
AD_CALLBACK(AdMobInterstitialAdsWrapper_onInterstitialShown, onInterstitialShown)
AD_CALLBACK(AdMobInterstitialAdsWrapper_onInterstitialDismissed, onInterstitialDismissed)
AD_CALLBACK(VmaxInterstitialWrapper_onInterstitialShown, onInterstitialShown)
AD_CALLBACK(VmaxInterstitialWrapper_onInterstitialDismissed, onInterstitialDismissed)
AD_CALLBACK(ChartboostWrapper_onInterstitialShown, onInterstitialShown)
AD_CALLBACK(ChartboostWrapper_onInterstitialDismissed, onInterstitialDismissed)
AD_CALLBACK(InmobiInterstitialAdsWrapper_onInterstitialShown, onInterstitialShown)
AD_CALLBACK(InmobiInterstitialAdsWrapper_onInterstitialDismissed, onInterstitialDismissed)
AD_CALLBACK(KidozInterstitialAdsWrapper_onInterstitialShown, onInterstitialShown)
AD_CALLBACK(KidozInterstitialAdsWrapper_onInterstitialDismissed, onInterstitialDismissed)
AD_CALLBACK(AmazonInterstitialAdsWrapper_onAmazonInterstitialShown, onInterstitialShown)
AD_CALLBACK(AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed, onInterstitialDismissed)

}  // namespace kukivo
