// The sanitizers ask for these by name; in other builds nothing calls them.

/// Fontconfig keeps its tables behind offsets that the leak checker cannot follow, and the graphics driver is unloaded
/// before the check.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
