/*
 * Turns a capsule kind into a random character and stores the result. Both ways in, the award and
 * the purchase, look the kind up and then draw inside a store transaction; the purchase takes the
 * coins first in that same transaction. A purchase also leaves its result in memory for one later
 * pickup by the scene that shows it.
 */
#include "shell/gacha.hpp"

#include <chrono>
#include <string>
#include <utility>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/wallet.hpp"

namespace shell {

using namespace std::chrono_literals;

const Capsule* capsule(int kind) {
    if (kind < 0 || kind >= static_cast<int>(capsules.size())) return nullptr;
    return &capsules[static_cast<size_t>(kind)];
}

namespace {

struct Bought {
    int kind, id;
};
// Kept in memory only: a restart forgets the pending show, while the character stays recorded in
// the store.
std::optional<Bought> last_bought;

// The draw and its record; the caller holds the transaction.
int draw_and_record(int kind, const Capsule& c) {
    int id = engine::random_int(c.first, c.last);
    engine::log("gacha %i: karakter %i", kind, id);
    engine::Store& store = engine::store();
    store.set_int("status_karakter_" + std::to_string(id), 1);
    store.set_int("select_char", id);
    return id;
}

}  // namespace

std::optional<int> award_character(int kind) {
    const Capsule* c = capsule(kind);
    if (!c) return std::nullopt;
    int id = 0;
    engine::store().transaction([&] { id = draw_and_record(kind, *c); });
    return id;
}

std::optional<int> buy_capsule(int kind) {
    const Capsule* c = capsule(kind);
    if (!c) return std::nullopt;
    std::optional<int> id;
    engine::store().transaction([&] {
        if (spend_coins(c->price)) id = draw_and_record(kind, *c);
    });
    if (id) last_bought = Bought{kind, *id};
    return id;
}

std::optional<int> take_bought_character(int kind) {
    // The slot is emptied even when the kind differs: after buying kind 1, asking for 0 gives
    // none, and so does asking for 1 next.
    auto bought = std::exchange(last_bought, std::nullopt);
    if (!bought || bought->kind != kind) return std::nullopt;
    return bought->id;
}

void leave_shop() {
    switch (varezozu::Globals::from_menu) {
        case 1:
            go_to(SceneId::game_lo_1, engine::Transition::fade(0.5s));
            break;
        case 0:
            go_to(SceneId::varezozu, engine::Transition::fade(0.5s));
            break;
        default:
            break;  // opened from nowhere known: stay
    }
}

float character_drop(int character) {
    if (character <= 13) return -40;
    if (character <= 27) return -80;
    // 28 has no case of its own and gets -75.
    if (character == 29) return -100;
    return -75;
}

}  // namespace shell
