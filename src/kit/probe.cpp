/*
 * Sends one GET and logs whether it was answered with status 200; any other status counts as not
 * connected.
 */
#include "kit/probe.hpp"

#include "engine/http.hpp"
#include "engine/log.hpp"
#include "shell/pack_progress.hpp"

namespace kit {

using namespace engine;

void probe_connection(Node* owner) {
    http().get(shell::PackProgress::probe_url(), Weak<Ref>(owner), [](const HttpResponse& r) {
        log(r.status == 200 ? "internet_terkoneksi" : "internet_tidak_terkoneksi");
    });
}

}  // namespace kit
