/*
 * Lets native code on any thread reach the Java VM. setJavaVM stores the VM, which getEnv needs
 * before it can give an environment; StaticMethod gets its environment from getEnv, looks up the
 * class and then the method, and clears a failed look-up. Strings cross as UTF-16 and are
 * converted by the two helpers at the top.
 */
#include "engine/platform/jni/JniCalls.h"

#include <atomic>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace jni {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that getEnv() attached when the thread ends; a thread still attached at its
// end keeps the VM from shutting down.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

JNIEnv* attachCurrentThread(JavaVM* vm) {
    JNIEnv* env = nullptr;
#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, other JDK headers as void**, hence the
    // two forms of the call.
    jint rc = vm->AttachCurrentThread(&env, nullptr);
#else
    jint rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (rc != JNI_OK) {
        logWarning("jni: cannot attach the thread to the Java VM (%d)", static_cast<int>(rc));
        return nullptr;
    }
    // Constructed when a thread first gets here, and destroyed when that thread ends. Threads that
    // were attached by someone else return earlier in getEnv(), so they are not detached from
    // here.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return env;
}

std::vector<jchar> toUtf16(const std::string& utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size());
    for (char32_t cp : utf8ToCodepoints(utf8)) {
        if (cp >= 0x10000) {
            // Splits a code point above 0xFFFF into a surrogate pair. U+1F600 less 0x10000 is
            // 0xF600: its upper bits, 0x3D, give 0xD83D, and its low ten bits, 0x200, give 0xDE00.
            cp -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
    }
    return units;
}

std::string fromUtf16(const jchar* units, jsize count) {
    std::vector<char32_t> codepoints;
    codepoints.reserve(static_cast<std::size_t>(count));
    for (jsize i = 0; i < count; ++i) {
        char32_t unit = units[i];
        bool highSurrogate = unit >= 0xD800 && unit < 0xDC00;
        if (highSurrogate && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            // The reverse of toUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The index moves on once more because two units were used.
            codepoints.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            codepoints.push_back(0xFFFD);  // a lone surrogate
        } else {
            codepoints.push_back(unit);
        }
    }
    return codepointsToUtf8(codepoints);
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    g_vm = vm;
}
JavaVM* getJavaVM() {
    return g_vm;
}

// Asks the VM each time instead of keeping the pointer, because a JNIEnv is valid only on its own
// thread.
JNIEnv* getEnv() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    if (rc == JNI_EDETACHED) return attachCurrentThread(vm);
    logWarning("jni: no environment for this thread (%d)", static_cast<int>(rc));
    return nullptr;
}

bool clearPendingException(JNIEnv* env, const char* context) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    logWarning("jni: java exception in %s", context);
    return true;
}

LocalRef<jstring> newString(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units = toUtf16(utf8);
    jstring text = env->NewString(units.data(), static_cast<jsize>(units.size()));
    // NewString gives null and leaves an exception pending when it fails. The exception is
    // cleared, and the caller gets a LocalRef that holds null.
    clearPendingException(env, "NewString");
    return LocalRef<jstring>(env, text);
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize count = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearPendingException(env, "GetStringChars");
        return {};
    }
    std::string utf8 = fromUtf16(units, count);
    // The units belong to the VM until released, so they are converted first and given back after.
    env->ReleaseStringChars(text, units);
    return utf8;
}

// Keeps the name as a bare pointer for later log messages, so the string must outlive the object;
// a literal does.
StaticMethod::StaticMethod(const char* className, const char* name, const char* signature)
    : env_(getEnv()), name_(name) {
    if (!env_) return;
    class_ = env_->FindClass(className);
    if (!class_) {
        // A failed look-up leaves a Java exception pending, and most JNI calls must not be made
        // until it is cleared.
        env_->ExceptionClear();
        return;
    }
    method_ = env_->GetStaticMethodID(class_, name, signature);
    if (!method_) env_->ExceptionClear();
}

StaticMethod::~StaticMethod() {
    if (class_) env_->DeleteLocalRef(class_);
}

}  // namespace jni
}  // namespace engine
