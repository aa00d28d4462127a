/*
 * Checks the form of a link and hands it to the replaced receiver if there is one, else to
 * xdg-open in a child process.
 */
#include "platform/device/UrlOpener.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace vantor::UrlOpener {
namespace {

std::function<void(const std::string&)> replacedReceiver;

bool IsAccepted(const std::string& url)
{
    constexpr std::string_view schemes[] = {"http://", "https://", "mailto:", "market://"};
    return std::ranges::any_of(schemes, [&](std::string_view scheme) { return ToLower(url).starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

// The link travels as one argument and meets no shell.
void Launch(std::string url)
{
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno. The detached thread waits for the
    // child, so that it does not stay a zombie and the caller is not held up.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        Log::Warning("Cannot open {}: {}", url, std::strerror(error));
    else
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void Open(const std::string& url)
{
    if (IsAccepted(url))
        replacedReceiver ? replacedReceiver(url) : Launch(url);
    else if (!url.empty())
        Log::Warning("Refused to open the link {}", url);
}

void Replace(std::function<void(const std::string&)> receiver)
{
    replacedReceiver = std::move(receiver);
}

} // namespace vantor::UrlOpener
