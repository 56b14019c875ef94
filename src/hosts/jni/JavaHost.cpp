/*
 * Turns a HostCall into a call of a static Java method and brings the result back as a HostValue.
 * JavaHost::call gets the JNI environment of the current thread, then callOn looks up the class
 * and method, converts the arguments with ToArgument and lets Invoke pick the JNI function. An
 * empty optional means that the method was never reached; a method that threw gives the fallback.
 * Most JNI functions must not run while an exception is pending, so each step that may throw is
 * checked or cleared before the next.
 */
#include "hosts/jni/JavaHost.h"

#include "engine/Log.h"

namespace kukivo {
namespace {

/// Deletes the local references that are made while it lives.
class LocalFrame {
public:
    // The flag matters because popping after a failed push would end a frame that belongs to the
    // caller.
    explicit LocalFrame(JNIEnv& java) : java(java), isPushed(java.PushLocalFrame(32) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    // The pop frees every local reference made since the push, so only C++ values may leave the
    // scope of a frame.
    ~LocalFrame() {
        if (isPushed) java.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& java;
    bool isPushed;
};

bool clearException(JNIEnv& java) {
    const bool wasPending = java.ExceptionCheck();
    java.ExceptionClear();
    return wasPending;
}

/// NewStringUTF would mangle everything outside the Basic Multilingual Plane, so Java itself decodes the bytes.
jobject toJava(JNIEnv& java, const std::string& text) {
    const auto length = jsize(text.size());
    jbyteArray bytes = java.NewByteArray(length);
    // A failed allocation gives a null array, which the copy below must not get.
    if (clearException(java)) return nullptr;
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = java.FindClass("java/lang/String");
    jmethodID constructor = java.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    jobject made = java.NewObject(string, constructor, bytes, java.NewStringUTF("UTF-8"));
    return clearException(java) ? nullptr : made;
}

struct ToArgument {
    JNIEnv& java;

    // An empty argument still fills a slot, so the ones after it keep their positions.
    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = jboolean(value)}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    // If the conversion fails, the Java method gets null for this argument.
    jvalue operator()(const std::string& value) const { return {.l = toJava(java, value)}; }
};

/// Chooses the call by the kind of the result.
struct Invoke {
    JNIEnv& java;
    jclass owner;
    jmethodID method;
    const jvalue* arguments;

    // In each overload the parameter only selects the type; its value is not used for the call.
    HostValue operator()(std::monostate nothing) const {
        java.CallStaticVoidMethodA(owner, method, arguments);
        return nothing;
    }
    HostValue operator()(bool) const { return java.CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE; }
    HostValue operator()(int) const { return java.CallStaticIntMethodA(owner, method, arguments); }
    HostValue operator()(float) const { return java.CallStaticFloatMethodA(owner, method, arguments); }
    HostValue operator()(const std::string&) const {
        jobject text = java.CallStaticObjectMethodA(owner, method, arguments);
        return java.ExceptionCheck() ? "" : fromJava(java, static_cast<jstring>(text));
    }
};

// Needs a pending exception, since its class is looked up unconditionally. The local reference
// stays usable after the clear, which has to come before the other JNI calls.
std::string takeException(JNIEnv& java) {
    jthrowable exception = java.ExceptionOccurred();
    java.ExceptionClear();
    jmethodID toString = java.GetMethodID(java.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject description = java.CallObjectMethod(exception, toString);
    return clearException(java) ? "an exception" : fromJava(java, static_cast<jstring>(description));
}

std::optional<HostValue> callOn(JNIEnv& java, const HostCall& call) {
    const LocalFrame frame(java);
    jclass owner = java.FindClass(call.classPath.c_str());
    if (clearException(java)) return std::nullopt;
    // The lookup also initialises the class, so an exception from a static initialiser ends here
    // too.
    jmethodID method = java.GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
    if (clearException(java)) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const auto& argument : call.arguments) arguments.push_back(std::visit(ToArgument{java}, argument));
    // The fallback's type stands for the return type: one that holds an int leads to
    // CallStaticIntMethodA. After an exception this result is meaningless and is dropped.
    HostValue result = std::visit(Invoke{java, owner, method, arguments.data()}, call.fallback);
    if (!java.ExceptionCheck()) return result;

    // Its message may quote an address, and that may hold a key.
    const std::string description = takeException(java);
    // "load failed: page?id=1" is logged as "load failed: page". Without a question mark, find
    // gives npos and substr keeps the whole text.
    engine::log("host", "{}.{} threw {}", call.classPath, call.method, description.substr(0, description.find('?')));
    return call.fallback;
}

}  // namespace

std::string fromJava(JNIEnv& java, jstring text) {
    if (!text) return "";
    const LocalFrame frame(java);
    jmethodID getBytes = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, getBytes, java.NewStringUTF("UTF-8")));
    if (clearException(java)) return "";
    // A Java array has no terminator, so its length alone sets the size of the string.
    std::string utf8(java.GetArrayLength(bytes), '\0');
    java.GetByteArrayRegion(bytes, 0, jsize(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

std::optional<HostValue> JavaHost::call(const HostCall& call) {
    void* java = nullptr;
    // A thread that is already attached stays so, since whoever attached it may still need it.
    if (machine.GetEnv(&java, JNI_VERSION_1_6) == JNI_OK) return callOn(*static_cast<JNIEnv*>(java), call);
    if (machine.AttachCurrentThread(&java, nullptr) != JNI_OK) return std::nullopt;
    auto result = callOn(*static_cast<JNIEnv*>(java), call);
    // Only a thread attached here is detached. By now callOn has popped its frame, and the result
    // holds no Java reference.
    machine.DetachCurrentThread();
    return result;
}

}  // namespace kukivo
