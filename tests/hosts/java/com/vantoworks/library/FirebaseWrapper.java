package com.vantoworks.library;

import com.vantoworks.Calls;

public class FirebaseWrapper {
    public static void logScreen(String screen) { Calls.seen.add("logScreen " + screen); }
}
