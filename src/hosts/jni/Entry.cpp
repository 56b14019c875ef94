// The native methods of com.vantoworks.engine.NativeGame, by which a Java host runs the game. One thread calls them
// all.

#include "app/GameApplication.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/render/Display.h"
#include "hosts/jni/JavaHost.h"
#include "services/HostBridge.h"

namespace kukivo {
namespace {

constexpr auto kEntryClass = "com/vantoworks/engine/NativeGame";

struct Library {
    std::optional<JavaHost> host;
    std::optional<engine::Engine> engine;
    std::unique_ptr<GameApplication> application;
    std::optional<engine::MainLoop> loop;

    void stop() {
        loop.reset();
        application.reset();
        engine.reset();
    }
};

/// Never destroyed: when the process exits, a Java thread may still be in the middle of a frame.
Library& library = *new Library;

}  // namespace

KUKIVO_EXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    setHost(&library.host.emplace(*machine));
    return JNI_VERSION_1_6;
}

KUKIVO_EXPORT void JNI_OnUnload(JavaVM*, void*) {
    library.stop();
}

/// The app-init entry: makes the one application object, in place of any earlier one.
KUKIVO_EXPORT void kukivo_app_init(JNIEnv* java) {
    engine::log("main", "kukivo_app_init");
    if (JavaVM* machine = nullptr; !library.host && java->GetJavaVM(&machine) == JNI_OK) library.host.emplace(*machine);
    library.loop.reset();
    library.application = std::make_unique<GameApplication>(*library.host, Settings::ofThisBuild());
}

KUKIVO_EXPORT jboolean Java_com_vantoworks_engine_NativeGame_start(JNIEnv* java, jclass, jstring writableFolder) {
    kukivo_app_init(java);
    try {
        library.engine.emplace(engine::Platform{
            .writableFolder = fromJava(*java, writableFolder),
            .openAddress = [](const std::string& address) { callHost(kEntryClass, "openAddress", address); },
        });
        library.application->launchFinished();
    } catch (const std::exception& reason) {
        engine::log("main", "the game cannot start: {}", reason.what());
        library.stop();
        return JNI_FALSE;
    }
    library.loop.emplace(*library.engine, *library.application);
    return JNI_TRUE;
}

KUKIVO_EXPORT jboolean Java_com_vantoworks_engine_NativeGame_frame(JNIEnv*, jclass) {
    return library.loop && library.loop->runFrame();
}

KUKIVO_EXPORT void Java_com_vantoworks_engine_NativeGame_setInBackground(JNIEnv*, jclass, jboolean inBackground) {
    if (library.loop) library.loop->setInBackground(inBackground);
}

KUKIVO_EXPORT void Java_com_vantoworks_engine_NativeGame_stop(JNIEnv*, jclass) {
    library.stop();
}

}  // namespace kukivo
