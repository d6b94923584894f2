#include "fontconfig_preload.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace app {
namespace {

void initFontconfig() {
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!fontconfig) return;
    if (auto init = reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit"))) init();
    dlclose(fontconfig);
}

// Qt takes the launcher's startup token out of the environment as it connects. unsetenv moves
// every later entry down one place, and a getenv on the other thread could then step over one
// (HOME, say, and with it the user's fontconfig file); as the last entry its removal moves none.
void moveToEnd(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return;
    const std::string kept(value);
    unsetenv(name);
    setenv(name, kept.c_str(), 1);
}

}  // namespace

FontconfigPreload::FontconfigPreload() {
    // What Qt's start-up changes of the process's global state, settled before the thread reads
    // it: the locale, which Qt sets from the environment (fontconfig reads numbers by it), and
    // the tokens Qt removes.
    std::setlocale(LC_ALL, "");
    moveToEnd("DESKTOP_STARTUP_ID");
    moveToEnd("XDG_ACTIVATION_TOKEN");
    thread_ = std::thread(initFontconfig);
}

FontconfigPreload::~FontconfigPreload() { wait(); }

void FontconfigPreload::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace app
