// The bridge against a host that lacks some methods, at a class path with underscores (which
// the exported names of the callbacks must escape).
#include <string>
#include <thread>
#include <vector>

#include "engine/store.hpp"
#include "jvm.hpp"
#include "shell/globals.hpp"

namespace {

using jnitest::drain;
using jnitest::exception_pending;

using Lines = std::vector<std::string>;

TEST(SparseHost, AMissingMethodDoesNothingAndLeavesNoPendingException) {
    ASSERT_TRUE(jnitest::host());
    drain();
    show_ad_inter();  // there only as show_interAds(int)
    EXPECT_FALSE(exception_pending());
    log_FB_lagu("c_lagu");  // not there at all
    EXPECT_FALSE(exception_pending());
    hide_adsBanner();
    log_FB_ui("c_home");
    EXPECT_EQ(drain(), (Lines{"hide_bannerAds", "log_FB_ui c_home"}));

    // The same from a thread the bridge attaches: a pending exception there would refuse the
    // calls that follow.
    std::thread frame_loop([] {
        show_ad_inter();
        log_FB_lagu("c_lagu");
        hide_adsBanner();
    });
    frame_loop.join();
    EXPECT_EQ(drain(), (Lines{"hide_bannerAds"}));
}

TEST(SparseHost, TheCallbacksBindUnderAClassPathWithUnderscores) {
    ASSERT_TRUE(jnitest::host());
    varezozu::reset_globals();
    EXPECT_FALSE(jnitest::call_host("getversiapp", "(D)V", -1.5));
    EXPECT_FALSE(jnitest::call_host("getpersenda", "(D)V", 12.0));
    EXPECT_FALSE(jnitest::call_host("assetspackintransfer", "()V"));
    jstring folder = jnitest::env()->NewStringUTF("/data/other_pack");
    EXPECT_FALSE(jnitest::call_host("assetspackready", "(Ljava/lang/String;)V", folder));
    jnitest::env()->DeleteLocalRef(folder);
    EXPECT_FALSE(exception_pending());
    EXPECT_EQ(splash::Globals::versi_aplikasi, -1);
    EXPECT_EQ(splash::Globals::persendownload, 12.0);
    EXPECT_TRUE(splash::Globals::assetspack_in_transfer);
    EXPECT_TRUE(splash::Globals::assetspack_ready);
    EXPECT_EQ(engine::store().get_string("pathfile"), "/data/other_pack");
}

}  // namespace
