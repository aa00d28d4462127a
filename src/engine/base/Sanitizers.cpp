// What the sanitizers need to tell our faults from those of the system's libraries.

#if __has_feature(address_sanitizer)

/// Fontconfig keeps its tables behind offsets that the leak checker cannot follow, and D-Bus keeps a buffer.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

/// The graphics driver stays loaded, or all that it still holds would look lost.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
