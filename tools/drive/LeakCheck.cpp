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

/// The checker's own record of the thread-local blocks of loaded libraries does not agree with this C library: now and
/// then, depending only on where things lie in memory (the length of the arguments or of the folder's name), it holds
/// addresses that crash the leak check. Those blocks are left out of it; the libraries' static ones are still read.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
