package com.vantoworks.wrapper;

import com.vantoworks.Calls;

/** It has no showRate, and its isTablet has the wrong signature. */
public class CreativeWrapper {
    public static native void onCopyFileToSDSuccess(String path);

    public static boolean hasInternetAccess() { return true; }
    public static String getPackageName() { return "com.vantoworks.pindokukivo"; }
    public static String getCountry() { throw new IllegalStateException("no SIM card"); }
    public static String getStringFromURL(String url) { return url.isEmpty() ? null : url + " \uD83C\uDF69"; }
    public static int getVersionSDK() { return 33; }
    public static int isTablet() { return 1; }
    public static void showToast(String message, int duration) { Calls.seen.add("showToast " + message + " " + duration); }
}
