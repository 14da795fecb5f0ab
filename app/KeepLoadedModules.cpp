// Sanitizer builds only: libraries that the video and audio drivers load at run time (EGL, Mesa, X11, ALSA
// plugins...) are unloaded again before the leak checker runs, so their own never-freed allocations show up
// under "<unknown module>" and cannot be told apart from the game's leaks. Keeping every loaded library mapped
// until exit lets the checker name the module, and tests/lsan.supp then suppresses exactly those modules.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
