/*
 * Calls the host bridge from native code, once from a foreign thread, and hands the answers back
 * to a Java test as one line of text.
 */
#include <fmt/core.h>
#include <jni.h>

#include <thread>

#include "services/HostBridge.h"

using namespace kukivo;

extern "C" int getVersionSDK();
extern "C" void logEvent(const char* event, const char* detail);

KUKIVO_EXPORT jbyteArray Java_JavaHostTest_probe(JNIEnv* java, jclass) {
    // The Java machine has never heard of this thread.
    std::thread([] { displayToast("kue 🎂", 1); }).join();
    showRate();
    logEvent("not", "there");
    const auto text =
        fmt::format("online={} sdk={} echo={} null={} thrown={} mismatched={}", isInternetAvailable(), getVersionSDK(),
                    getStringFromURL("🍦"), getStringFromURL(nullptr), getCountry(), isTablet());
    // Bytes, because JNI's own strings use a modified UTF-8 that encodes emoji differently.
    jbyteArray bytes = java->NewByteArray(jsize(text.size()));
    java->SetByteArrayRegion(bytes, 0, jsize(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}
