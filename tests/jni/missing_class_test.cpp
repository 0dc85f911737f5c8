// A library built for another class path than the host's: no host class is found, so every
// outgoing call is a no-op, and none of the host's native methods reaches the library.
#include "jvm.hpp"
#include "shell/globals.hpp"

namespace {

TEST(MissingClass, EveryOutgoingCallDoesNothing) {
    ASSERT_TRUE(jnitest::host());
    for (const auto& o : jnitest::outgoing) {
        o.call();
        EXPECT_FALSE(jnitest::exception_pending()) << o.recorded;
    }
    EXPECT_TRUE(jnitest::drain().empty());
}

TEST(MissingClass, NoCallbackReachesTheLibrary) {
    ASSERT_TRUE(jnitest::host());
    varezozu::reset_globals();
    JNIEnv* e = jnitest::env();
    jclass unbound = e->FindClass("java/lang/UnsatisfiedLinkError");
    auto refused = [&](jthrowable thrown) { return thrown && e->IsInstanceOf(thrown, unbound); };
    EXPECT_TRUE(refused(jnitest::call_host("getversiapp", "(D)V", 4.9)));
    EXPECT_TRUE(refused(jnitest::call_host("getpersenda", "(D)V", 50.0)));
    EXPECT_TRUE(refused(jnitest::call_host("assetspackintransfer", "()V")));
    EXPECT_EQ(splash::Globals::versi_aplikasi, 0);
    EXPECT_EQ(splash::Globals::persendownload, 0.0);
    EXPECT_FALSE(splash::Globals::can_set_persen);
    EXPECT_FALSE(splash::Globals::assetspack_in_transfer);
}

}  // namespace
