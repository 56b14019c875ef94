package com.vantoworks;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** What the library has asked of the wrappers. */
public class Calls {
    public static final List<String> seen = new CopyOnWriteArrayList<>();
}
