/*
 * Keeps one count of seconds in Globals and lets an ad through when it reaches the threshold. The
 * count outlives the scenes, so several short stays add up.
 */
#include "shell/ads.hpp"

#include <chrono>

#include "shell/globals.hpp"
#include "shell/host.hpp"

namespace shell {

using varezozu::Globals;
using namespace std::chrono_literals;

void count_up() { ++Globals::count_ads_dapat_muncul; }

void start_ad_ticker(engine::Node* node) {
    node->run(engine::forever(engine::sequence(engine::delay(1s), engine::call(count_up))));
}

void ad_gate(engine::Node* ticker_node) {
    if (Globals::count_ads_dapat_muncul < Globals::minim_time_ads_muncul) return;
    // Goes back to 0 even with ads off; below the threshold, neither the count nor the ticker is
    // touched.
    Globals::count_ads_dapat_muncul = 0;
    if (ticker_node) ticker_node->stop_all_actions();
    if (Globals::iklan_aktif) show_ad_inter();
}

void leave_through_ad_gate(engine::Node* ticker_node, SceneId target,
                           engine::Transition transition) {
    ad_gate(ticker_node);
    go_to(target, transition);
}

void interstitial() {
    if (Globals::iklan_aktif) show_ad_inter();
}

}  // namespace shell
