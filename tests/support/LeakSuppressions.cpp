// Leaks of system libraries that the real window loads and this program cannot mend: libdbus, which SDL's X11
// driver uses for the screen saver and input methods, loses a buffer of its own.
// The sanitizer runtime finds the hook by name, so it must be exported despite the hidden default.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
