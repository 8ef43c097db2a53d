// The entry points the Java side of the app calls: the library load and the natives of
// org.zuna.game.JniHelp.JavaCallCpp. Java must call the natives on the game's GL thread.

#include <jni.h>

#include <memory>

#include "engine/platform/jni/JniCalls.h"
#include "game/app/ShellRequests.h"
#include "game/jni/JniShell.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::setJavaVM(vm);
    PlatformShell::install(std::make_unique<JniShell>());
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_zuna_game_JniHelp_JavaCallCpp_passDevicesInfo(JNIEnv* env, jclass /*cls*/,
                                                                              jstring deviceId) {
    ShellRequests::passDevicesInfo(engine::jni::toUtf8(env, deviceId));
}

JNIEXPORT void JNICALL Java_org_zuna_game_JniHelp_JavaCallCpp_exitGame(JNIEnv* /*env*/, jclass /*cls*/) {
    ShellRequests::exitGame();
}

}  // extern "C"
