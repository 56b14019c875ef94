// Keeps the system's libraries out of the leak report. Only builds with the sanitizers have this file.

/// The graphics driver holds on to a little memory until the process ends. Were it unloaded before the leak check, that
/// memory would be reported as lost, by a module that can no longer be named. So nothing is unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

/// Fontconfig keeps its configuration by offsets, which the checker does not see as pointers.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
