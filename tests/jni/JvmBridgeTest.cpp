// The bridge in a real JVM: the natives called from Java, the game's calls arriving in the shell
// class with the right signatures and texts, and checked JNI watching for leaked references and
// unhandled exceptions.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/jni/JniCalls.h"
#include "game/app/CppCallJava.h"
#include "game/app/StatisticsHelp.h"
#include "game/app/TimeText.h"
#include "game/app/userAction.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr const char* kShellClass = "org/zuna/game/JniHelp/CppCallJava";
constexpr const char* kNativesClass = "org/zuna/game/JniHelp/JavaCallCpp";

// What the VM prints itself (checked JNI's warnings among it).
std::string& vmOutput() {
    static std::string output;
    return output;
}

jint JNICALL collectVmOutput(FILE*, const char* format, va_list args) {
    char buffer[2048];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    vmOutput() += buffer;
    return n;
}

using CreateJavaVM = jint(JNICALL*)(JavaVM**, void**, void*);

// A process can create one VM only, so every test of the program shares it.
class JvmBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (vm_ || !skipReason_.empty()) return;
        void* jvm = dlopen(ZUNA_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        auto create = jvm ? reinterpret_cast<CreateJavaVM>(dlsym(jvm, "JNI_CreateJavaVM")) : nullptr;
        if (!create) {
            skipReason_ = std::string("no usable JVM at " ZUNA_JVM_LIBRARY ": ") + dlerror();
            return;
        }
        std::string classPath = "-Djava.class.path=" ZUNA_JNI_TEST_CLASSPATH;
        std::string libraryPath = "-Djava.library.path=" ZUNA_LIBRARY_DIR;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>(libraryPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(collectVmOutput)},
        };
        JavaVMInitArgs args{JNI_VERSION_1_8, 4, options, JNI_FALSE};
        JNIEnv* env = nullptr;
        ASSERT_EQ(create(&vm_, reinterpret_cast<void**>(&env), &args), JNI_OK);

        // The first use of JavaCallCpp runs its System.loadLibrary("zuna"), which finds libzuna.so
        // on the library path and installs the bridge through the library's load hook.
        jclass natives = env->FindClass(kNativesClass);
        ASSERT_NE(natives, nullptr);
        ASSERT_NE(env->GetStaticMethodID(natives, "exitGame", "()V"), nullptr);
        env->DeleteLocalRef(natives);
    }

    void SetUp() override {
        if (!vm_) GTEST_SKIP() << skipReason_;
        env_ = engine::jni::getEnv();
        ASSERT_NE(env_, nullptr);
        // A small frame: a call that leaks a reference each time soon overflows it, and checked
        // JNI says so.
        ASSERT_EQ(env_->PushLocalFrame(16), JNI_OK);
        takeCalls();
        vmOutput().clear();
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); });
        engine::Director::getInstance()->reset();
    }

    void TearDown() override {
        if (!vm_) return;
        EXPECT_FALSE(env_->ExceptionCheck());
        env_->PopLocalFrame(nullptr);
        EXPECT_EQ(vmOutput(), "");
        engine::setLogSink({});
        engine::Director::getInstance()->reset();
    }

    // The shell calls recorded on the Java side since the last take.
    static std::vector<std::string> takeCalls() {
        engine::jni::StaticMethod take(kShellClass, "takeCalls", "()Ljava/lang/String;");
        std::vector<std::string> calls;
        std::istringstream lines(take.callString());
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }

    static JavaVM* vm_;
    static std::string skipReason_;
    JNIEnv* env_ = nullptr;
    std::vector<std::string> logLines_;
};

JavaVM* JvmBridgeTest::vm_ = nullptr;
std::string JvmBridgeTest::skipReason_;

TEST_F(JvmBridgeTest, TheVmLoadedTheAndroidLibrary) {
    // Only the library's load hook hands the bridge the VM.
    EXPECT_EQ(engine::jni::getJavaVM(), vm_);
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&engine::jni::getJavaVM), &where), 0);
    EXPECT_THAT(where.dli_fname, EndsWith("/libzuna.so"));
}

TEST_F(JvmBridgeTest, DeviceIdFromJavaArrivesAsUtf8) {
    // "设备-😀7" in UTF-16, written out so that the check does not rest on the bridge's own
    // conversion; the emoji is a surrogate pair, which JNI's modified UTF-8 would garble.
    const jchar units[] = {0x8BBE, 0x5907, u'-', 0xD83D, 0xDE00, u'7'};
    jstring id = env_->NewString(units, 6);
    jclass shell = env_->FindClass(kShellClass);
    jmethodID send = env_->GetStaticMethodID(shell, "sendDeviceId", "(Ljava/lang/String;)V");
    env_->CallStaticVoidMethod(shell, send, id);
    ASSERT_FALSE(env_->ExceptionCheck());
    env_->DeleteLocalRef(shell);
    env_->DeleteLocalRef(id);

    EXPECT_EQ(userAction::getInstance()->getDevicesId(), u8"设备-😀7");
    EXPECT_THAT(logLines_, ElementsAre(u8"javacallcpp\tdevicesId[设备-😀7]"));
}

TEST_F(JvmBridgeTest, ExitDialogConfirmedInJavaEndsTheDirector) {
    CppCallJava::getInstance()->callExitGame();
    EXPECT_THAT(takeCalls(), ElementsAre("exitGame()"));
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(JvmBridgeTest, VibrationAndLocalTime) {
    CppCallJava* bridge = CppCallJava::getInstance();
    bridge->vibrate(400);
    bridge->vibrate(350);
    std::string time = bridge->getSystemTime();
    EXPECT_EQ(time, "2024||5||17||10||3||9");
    EXPECT_EQ(timeTextField(time, 3), 17);
    EXPECT_THAT(takeCalls(), ElementsAre("vibrate(400)", "vibrate(350)", "getCurSystemTime()"));
    EXPECT_THAT(logLines_, ElementsAre("### java func getSystemTime()### "));
}

TEST_F(JvmBridgeTest, AnalyticsTextsArriveInJava) {
    StatisticsHelp::finishTask(105);
    EXPECT_THAT(takeCalls(), IsEmpty());
    StatisticsHelp::finishTask(208);
    StatisticsHelp::setCards(1, 5, 9);
    StatisticsHelp::onEvent(StatisticsHelp::getRoleKey(3));
    StatisticsHelp::use("hudun");
    StatisticsHelp::startLevel(7);
    StatisticsHelp::onEvent(u8"关卡_é😀");
    EXPECT_THAT(takeCalls(),
                ElementsAre("callFunction(onEvent,chengjiu_19,,)", "callFunction(onEvent,kapai_1,,)",
                            "callFunction(onEvent,kapai_5,,)", "callFunction(onEvent,kapai_9,,)",
                            "callFunction(onEvent,renwu_3,,)", "callFunction(use,hudun,1,1)",
                            "callFunction(startLevel,7,,)", u8"callFunction(onEvent,关卡_é😀,,)"));
}

// The main thread is attached for good, so a reference each call leaves behind would pile up.
TEST_F(JvmBridgeTest, RepeatedCallsLeaveNoReferencesBehind) {
    CppCallJava* bridge = CppCallJava::getInstance();
    for (int i = 0; i < 100; ++i) {
        bridge->vibrate(i);
        bridge->getSystemTime();
        StatisticsHelp::failLevel(i);
    }
    EXPECT_EQ(takeCalls().size(), 300u);
}

TEST_F(JvmBridgeTest, MissingMethodsAndJavaExceptionsAreCleared) {
    EXPECT_FALSE(engine::jni::StaticMethod("org/zuna/game/NoSuchShell", "vibrate", "(I)V"));
    EXPECT_FALSE(engine::jni::StaticMethod(kShellClass, "vibrate", "(J)V"));
    EXPECT_FALSE(engine::jni::StaticMethod(kShellClass, "getSystemTime", "()Ljava/lang/String;"));
    EXPECT_FALSE(env_->ExceptionCheck());

    engine::jni::StaticMethod fail(kShellClass, "fail", "()V");
    ASSERT_TRUE(fail);
    fail.callVoid();
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_THAT(vmOutput(), HasSubstr("Exception in thread"));  // described, then cleared
    vmOutput().clear();
    EXPECT_THAT(logLines_, Contains("jni: java exception in fail"));

    CppCallJava::getInstance()->vibrate(30);
    EXPECT_THAT(takeCalls(), ElementsAre("vibrate(30)"));
}

TEST_F(JvmBridgeTest, ThreadsUnknownToTheVmAreAttached) {
    std::thread other([] { CppCallJava::getInstance()->vibrate(25); });
    other.join();
    EXPECT_THAT(takeCalls(), ElementsAre("vibrate(25)"));
}

}  // namespace
