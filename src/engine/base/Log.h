#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace vantor {

template <class... Args>
class Event;

enum class ELogLevel { Info, Warning, Error };

/// The log goes to standard error. Any thread may write to it.
namespace Log {

void Write(ELogLevel level, std::string_view message);

/// Raised for each message that the main thread writes.
Event<ELogLevel, std::string_view>& OnMessage();

/// Messages below this level are still raised, but not printed.
void PrintFrom(ELogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(ELogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(ELogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(ELogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// Runs the action and logs what it throws, so that one faulty callback does not take the frame with it.
template <class Function>
void LogExceptions(Function&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        Log::Write(ELogLevel::Error, error.what());
    }
}

} // namespace vantor
