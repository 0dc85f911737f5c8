// The app-init hook: the host calls it once the library is loaded, before the engine asks the
// application delegate anything.
#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "app/delegate.hpp"
#include "engine/log.hpp"

namespace {

void platform_log_debug(const char* tag, const char* text) {
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, tag, "%s", text);
#else
    engine::log("%s: %s", tag, text);
#endif
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void lirasena_app_init() {
    platform_log_debug("main", "app init: making the application delegate");
    app::make_delegate();
}
