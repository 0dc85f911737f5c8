// The host bridge over JNI. Outgoing: each call finds the host activity's static method by
// name and signature and calls it on the calling thread, attaching that thread to the JVM
// first if needed. Incoming: the four static native methods the activity declares.
#include <jni.h>

#include <string>
#include <string_view>

#include "host_class.hpp"
#include "shell/host.hpp"

namespace {

// Detaches at thread exit a thread that the bridge attached.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

JNIEnv* env_of_this_thread(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    thread_local Attachment attachment;
#ifdef __ANDROID__
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    attachment.vm = vm;
    return env;
}

class JniHost final : public shell::Host {
public:
    // On the thread that loads the library: FindClass there sees the class loader that loaded
    // the activity, which a thread attached later (the frame loop) would not.
    bool connect(JavaVM* vm, JNIEnv* env) {
        vm_ = vm;
        jclass found = env->FindClass(LIRASENA_JNI_HOST_CLASS);
        if (!found) {
            env->ExceptionClear();
            return false;
        }
        class_ = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
        return class_ != nullptr;
    }

    void call(const char* method, const char* signature, const char* text) override {
        JNIEnv* env = env_of_this_thread(vm_);
        if (!env) return;
        jmethodID id = env->GetStaticMethodID(class_, method, signature);
        if (!id) {
            env->ExceptionClear();  // NoSuchMethodError: this host has no such method
            return;
        }
        if (std::string_view(signature) == "(Ljava/lang/String;)V") {
            jstring s = env->NewStringUTF(text ? text : "");
            if (!s) {
                env->ExceptionClear();  // out of memory
                return;
            }
            env->CallStaticVoidMethod(class_, id, s);
            clear_host_failure(env);
            env->DeleteLocalRef(s);
        } else {
            env->CallStaticVoidMethod(class_, id);
            clear_host_failure(env);
        }
    }

private:
    // Whatever went wrong on the host's side is the host's; it must not stay pending on a
    // thread that makes the next call.
    static void clear_host_failure(JNIEnv* env) {
        if (env->ExceptionCheck()) env->ExceptionClear();
    }

    JavaVM* vm_ = nullptr;
    jclass class_ = nullptr;
};

JniHost host;

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Without the class there is no host: every outgoing call stays a no-op.
    if (host.connect(vm, env)) shell::set_host(&host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL LIRASENA_JNI_NATIVE(assetspackready)(JNIEnv* env, jclass, jstring folder) {
    if (!folder) return;
    const char* chars = env->GetStringUTFChars(folder, nullptr);
    if (!chars) return;  // out of memory; the JVM throws on return
    std::string copy(chars, static_cast<size_t>(env->GetStringUTFLength(folder)));
    env->ReleaseStringUTFChars(folder, chars);
    shell::on_assetspackready(copy);
}

JNIEXPORT void JNICALL LIRASENA_JNI_NATIVE(getpersenda)(JNIEnv*, jclass, jdouble percent) {
    shell::on_getpersenda(percent);
}

JNIEXPORT void JNICALL LIRASENA_JNI_NATIVE(assetspackintransfer)(JNIEnv*, jclass) {
    shell::on_assetspackintransfer();
}

JNIEXPORT void JNICALL LIRASENA_JNI_NATIVE(getversiapp)(JNIEnv*, jclass, jdouble version) {
    shell::on_getversiapp(version);
}

}  // extern "C"
