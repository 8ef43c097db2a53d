#pragma once

#include <jni.h>

#include <string>
#include <utility>

// Calling static Java methods from native code: the process's JavaVM, the calling thread's
// JNIEnv, method look-up by class, name and signature, strings both ways, and no Java exception
// ever left pending.
namespace engine {
namespace jni {

// Set once when the library is loaded (JNI_OnLoad) or when a program creates its own VM.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

// The calling thread's environment. A thread the VM does not know yet is attached, and detached
// again when it ends. Null without a VM.
JNIEnv* getEnv();

// Clears a pending Java exception, describing it and logging `context`. True when there was one.
bool clearPendingException(JNIEnv* env, const char* context);

// A local reference that is deleted when it goes out of scope.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }

private:
    JNIEnv* env_;
    T ref_;
};

// UTF-8 to a Java string and back, through UTF-16 (JNI's "modified UTF-8" differs from real
// UTF-8 for NUL and for characters outside the basic plane).
LocalRef<jstring> newString(JNIEnv* env, const std::string& utf8);
std::string toUtf8(JNIEnv* env, jstring text);

// A static method found by class, name and signature; false when the class or the method does
// not exist (the lookup error is cleared, not reported). Holds the class as a local reference
// while it lives.
class StaticMethod {
public:
    StaticMethod(const char* className, const char* name, const char* signature);
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;
    ~StaticMethod();

    explicit operator bool() const { return method_ != nullptr; }
    JNIEnv* env() const { return env_; }

    // Each call clears whatever exception the Java side threw; the string call then gives "".
    template <typename... Args>
    void callVoid(Args... args) const {
        env_->CallStaticVoidMethod(class_, method_, args...);
        clearPendingException(env_, name_);
    }
    template <typename... Args>
    std::string callString(Args... args) const {
        LocalRef<jstring> result(
            env_, static_cast<jstring>(env_->CallStaticObjectMethod(class_, method_, args...)));
        if (clearPendingException(env_, name_)) return {};
        return toUtf8(env_, result.get());
    }

private:
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    const char* name_;
};

}  // namespace jni
}  // namespace engine
