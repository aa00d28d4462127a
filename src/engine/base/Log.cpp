/*
 * Prints messages at or above a threshold to standard error, then raises those written on the main
 * thread to listeners, whether printed or not.
 */
#include "engine/base/Log.h"

#include "engine/base/Dispatcher.h"
#include "engine/reactive/Event.h"

#include <atomic>
#include <cstdio>

namespace vantor::Log {
namespace {

std::atomic<ELogLevel> lowestPrinted = ELogLevel::Info;

const char* Prefix(ELogLevel level)
{
    return level == ELogLevel::Error ? "[error] " : level == ELogLevel::Warning ? "[warning] " : "";
}

} // namespace

Event<ELogLevel, std::string_view>& OnMessage()
{
    // Made on first use, so it is ready even for a message logged while globals are still being
    // initialised.
    static Event<ELogLevel, std::string_view> event;
    return event;
}

void PrintFrom(ELogLevel level)
{
    lowestPrinted = level;
}

void Write(ELogLevel level, std::string_view message)
{
    // The length is passed along because a string_view need not end in a null character.
    if (level >= lowestPrinted)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());

    // A listener that logs is not told about its own message.
    static bool raising = false;
    // The thread is tested first, so only the main thread reads or changes the plain bool.
    if (!Dispatcher::IsMainThread() || raising)
        return;
    raising = true;
    OnMessage().Raise(level, message);
    raising = false;
}

} // namespace vantor::Log
