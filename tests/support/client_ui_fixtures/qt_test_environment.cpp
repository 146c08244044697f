// The environment of the Qt tests: the offscreen platform unless one is named, and the leaks of
// fontconfig's caches (a system library) kept out of LeakSanitizer's report. The same list is
// cmake/lsan-qt.supp, which the client programs these tests start are given.
#include <cstdlib>

namespace {

const bool kOffscreen = [] {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
