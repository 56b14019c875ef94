package com.vantoworks.library;

import com.vantoworks.Calls;

public class AdMobBannerWrapper {
    public static native void onBannerLoaded();
    public static native void onBannerNotLoaded();

    public static void hideBanner() { Calls.seen.add("hideBanner"); }
}
