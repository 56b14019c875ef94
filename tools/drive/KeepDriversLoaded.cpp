// The graphics driver holds on to a little memory until the process ends. Were it unloaded before the leak check, that
// memory would be reported as lost, by a module that can no longer be named. Under the sanitizers nothing is unloaded.

extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
