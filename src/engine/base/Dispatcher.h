#pragma once

#include <functional>

/// Brings work to the main thread. What an action throws is logged.
namespace vantor::Dispatcher {

bool IsMainThread();

/// Runs the action at the start of the next frame, after those posted before it. Any thread may call this.
void Post(std::function<void()> action);

/// Runs the action at once on the main thread, and posts it from any other.
void Send(std::function<void()> action);

/// Runs what has been posted so far. The frame loop calls this.
void RunPosted();

} // namespace vantor::Dispatcher
