/*
 * Carries out the shell requests by calling static Java methods through JNI. Each override looks
 * up its method, returns false when it is not found, and otherwise makes the call and returns
 * true. True therefore means the call was made, not that the Java side did what was asked.
 */
#include "game/jni/JniShell.h"

#include "engine/platform/jni/JniCalls.h"

namespace {
constexpr const char* kShellClass = "org/zuna/game/JniHelp/CppCallJava";
}

using engine::jni::LocalRef;
using engine::jni::StaticMethod;

bool JniShell::vibrate(long ms) {
    StaticMethod method(kShellClass, "vibrate", "(I)V");
    if (!method) return false;
    // The signature takes a Java int of 32 bits, while a C++ long may have 64, so the value is
    // narrowed here.
    method.callVoid(static_cast<jint>(ms));
    return true;
}

bool JniShell::currentTimeText(std::string& text) {
    StaticMethod method(kShellClass, "getCurSystemTime", "()Ljava/lang/String;");
    if (!method) return false;
    // The caller's text is overwritten once the method is found; on false it keeps its old value.
    text = method.callString();
    return true;
}

bool JniShell::exitDialog() {
    StaticMethod method(kShellClass, "exitGame", "()V");
    if (!method) return false;
    method.callVoid();
    return true;
}

bool JniShell::callFunction(const std::string& kind, const std::string& a, const std::string& b,
                            const std::string& c) {
    StaticMethod method(kShellClass, "callFunction",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!method) return false;
    JNIEnv* env = method.env();
    // The four holders must outlive the call below, which gets just their raw references.
    LocalRef<jstring> jKind = engine::jni::newString(env, kind);
    LocalRef<jstring> jA = engine::jni::newString(env, a);
    LocalRef<jstring> jB = engine::jni::newString(env, b);
    LocalRef<jstring> jC = engine::jni::newString(env, c);
    method.callVoid(jKind.get(), jA.get(), jB.get(), jC.get());
    return true;
}
