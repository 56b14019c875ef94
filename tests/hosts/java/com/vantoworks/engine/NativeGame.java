package com.vantoworks.engine;

public class NativeGame {
    public static native boolean start(String writableFolder);
    public static native boolean frame();
    public static native void setInBackground(boolean inBackground);
    public static native void stop();
}
