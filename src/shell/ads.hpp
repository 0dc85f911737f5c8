// The spacing of interstitial ads. Content scenes count the seconds spent in them; leaving
// through the gate asks the host for an ad once 15 of them have gathered, and only in a process
// where ads are active.
#pragma once

#include "engine/node.hpp"
#include "shell/navigation.hpp"

namespace shell {

// One second more in a content scene.
void count_up();
// The ticker: for ever, a one-second delay and a count. Stopping the node's actions ends it.
void start_ad_ticker(engine::Node* node);
// The leaving gate: at the threshold the count goes back to 0, the ticker's node stops its
// actions and, with ads active, an interstitial is asked for. Then the scene changes.
void leave_through_ad_gate(engine::Node* ticker_node, SceneId target,
                           engine::Transition transition);
// The gate's test alone, for scenes that change scene their own way.
void ad_gate(engine::Node* ticker_node);
// For games and songs that ask at their end without the count.
void interstitial();

}  // namespace shell
