// The test programs that open Qt windows under LeakSanitizer: fontconfig's caches live until the
// process ends and are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
