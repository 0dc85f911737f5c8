// A real JVM for the bridge's tests: the stand-in host class is loaded through a class loader
// of its own, and initialising it loads the library under test, as the phone's host does.
// One JVM a process; the test binary links the same library, so it sees the app's state.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/host.hpp"

namespace jnitest {

inline JNIEnv* env() {
    static JNIEnv* started = [] {
        std::string class_path = std::string("-Djava.class.path=") + LIRASENA_TEST_LOADER_CLASSES;
        std::string library = std::string("-Dlirasena.library=") + LIRASENA_TEST_LIBRARY;
        std::string check = "-Xcheck:jni";
        JavaVMOption options[] = {
            {class_path.data(), nullptr}, {library.data(), nullptr}, {check.data(), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 3, options, JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) return e;
        return e;
    }();
    return started;
}

// The host class, loaded once (which loads the library and runs its JNI_OnLoad).
inline jclass host() {
    static jclass loaded = []() -> jclass {
        JNIEnv* e = env();
        if (!e) return nullptr;
        jclass loader = e->FindClass("Loader");
        if (!loader) {
            e->ExceptionDescribe();
            return nullptr;
        }
        jmethodID load = e->GetStaticMethodID(
            loader, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
        if (!load) return nullptr;
        jstring folder = e->NewStringUTF(LIRASENA_TEST_HOST_CLASSES);
        jstring name = e->NewStringUTF(LIRASENA_TEST_HOST_CLASS);
        if (!folder || !name) return nullptr;
        jobject found = e->CallStaticObjectMethod(loader, load, folder, name);
        if (e->ExceptionCheck()) {
            e->ExceptionDescribe();
            return nullptr;
        }
        return static_cast<jclass>(e->NewGlobalRef(found));
    }();
    return loaded;
}

inline bool exception_pending() { return env()->ExceptionCheck(); }

// Calls a static void method of the host class as the host itself would, natives included.
// What it threw, taken off the thread (null when nothing).
template <class... Args>
jthrowable call_host(const char* method, const char* signature, Args... args) {
    JNIEnv* e = env();
    jmethodID id = e->GetStaticMethodID(host(), method, signature);
    if (!id) {
        ADD_FAILURE() << "the host has no " << method << signature;
        return e->ExceptionOccurred();
    }
    e->CallStaticVoidMethod(host(), id, args...);
    jthrowable thrown = e->ExceptionOccurred();
    if (thrown) e->ExceptionClear();
    return thrown;
}

// The host's record of the calls it got since the last drain.
inline std::vector<std::string> drain() {
    JNIEnv* e = env();
    jmethodID id = e->GetStaticMethodID(host(), "drain", "()Ljava/lang/String;");
    auto all = static_cast<jstring>(e->CallStaticObjectMethod(host(), id));
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "the host could not say what it got";
        return {};
    }
    const char* chars = e->GetStringUTFChars(all, nullptr);
    std::istringstream in(chars);
    e->ReleaseStringUTFChars(all, chars);
    e->DeleteLocalRef(all);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every outgoing function, called once, with the line the full stand-in host records for it.
struct Outgoing {
    void (*call)();
    const char* recorded;
};
inline const Outgoing outgoing[] = {
    {[] { show_adsBannerBottom(); }, "show_ads_bannerBottom"},
    {[] { hide_adsBanner(); }, "hide_bannerAds"},
    {[] { show_ad_inter(); }, "show_interAds"},
    {[] { callcek_assetspack(); }, "initPadOnDemand"},
    {[] { cek_versi_app(); }, "call_getversiapp"},
    {[] { log_FB_mengenal("c_buah"); }, "log_FB_mengenal c_buah (6)"},
    {[] { log_FB_belajar("c_angka"); }, "log_FB_belajar c_angka (7)"},
    {[] { log_FB_mengaji("c_iqro"); }, "log_FB_mengaji c_iqro (6)"},
    {[] { log_FB_bermain("c_puzzle"); }, "log_FB_bermain c_puzzle (8)"},
    {[] { log_FB_lagu("c_lagu"); }, "log_FB_lagu c_lagu (6)"},
    {[] { log_FB_ui("c_shop_varezozu"); }, "log_FB_ui c_shop_varezozu (15)"},
    // Two-byte and three-byte characters: "é" and the Arabic "alif lam".
    {[] { log_FB_ui("caf\xc3\xa9_\xd8\xa7\xd9\x84"); },
     "log_FB_ui caf\xc3\xa9_\xd8\xa7\xd9\x84 (7)"},
};

}  // namespace jnitest
