// fontconfig keeps its font list until the process ends, and the session bus
// connection lives as long as Qt's; neither is the program's to free, and
// LeakSanitizer would otherwise fail every test that draws text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
