/*
 * Holds a mode for each named service and journals the calls made to them. Ask notes a call first
 * and then posts the current mode as its answer, so a stalled call is journalled too. Modes are
 * shared by name, which lets SetMode steer a service without having the object.
 */
#include "platform/services/LocalService.h"

#include "engine/base/DateTime.h"
#include "engine/base/Dispatcher.h"
#include "engine/base/Worker.h"
#include "platform/storage/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace vantor {
namespace {

constexpr std::uintmax_t LargestJournal = 512 << 10;
constexpr std::chrono::seconds FlushLimit(10);

// A local static, because services are built at namespace scope in several files, in no fixed
// order, and each needs the map at once.
std::map<std::string, EServiceMode>& Modes()
{
    static std::map<std::string, EServiceMode> modes;
    return modes;
}

/// The journal is written off the main thread, in the order of the calls; what is queued at the end is still written.
class Journal {
public:
    ~Journal() { writer.WaitUntilIdle(FlushLimit); }

    /// A full journal takes the place of the one before it.
    void Append(DateTime time, std::string_view service, std::string_view call, const Json& details)
    {
        // The paths are found and the views copied here, on the calling thread, since the job may
        // run after the caller's strings are gone.
        writer.Run([file = DataFolder::PathOf("services.jsonl"), old = DataFolder::PathOf("services.old.jsonl"), time,
                    service = std::string(service), call = std::string(call), details] {
            std::error_code error;
            // For a missing file `file_size` returns the largest value and sets `error`, so the
            // size test alone would try to rename it. The size is read before `error` is tested.
            if (std::filesystem::file_size(file, error) >= LargestJournal && !error)
                std::filesystem::rename(file, old, error);
            const Json entry =
                Json::Object({{"time", time.ToString()}, {"service", service}, {"call", call}, {"details", details}});
            std::ofstream(file, std::ios::app) << entry.Dump() << '\n';
        });
    }

private:
    Worker writer;
};

Journal& TheJournal()
{
    static Journal journal;
    return journal;
}

} // namespace

LocalService::LocalService(std::string name) : name(std::move(name))
{
    // The parameter has been moved from, hence `this->name`.
    Modes().emplace(this->name, EServiceMode::Work);
}

void LocalService::SetMode(const std::string& name, EServiceMode mode)
{
    // Checked first, because the operator below would add an unknown name.
    if (!Modes().contains(name))
        throw std::runtime_error("No service is named " + name);
    Modes()[name] = mode;
}

void LocalService::ResetModes()
{
    for (auto& entry : Modes())
        entry.second = EServiceMode::Work;
}

EServiceMode LocalService::Mode() const
{
    return Modes().at(name);
}

void LocalService::Note(std::string_view call, const Json& details) const
{
    TheJournal().Append(DeviceClock::Now(), name, call, details);
    Called.Raise(name, call, details);
}

void LocalService::Ask(std::string_view call, const Json& details, std::function<void(EServiceMode)> answer) const
{
    Note(call, details);
    if (Mode() != EServiceMode::Stall)
        Dispatcher::Post(std::bind(std::move(answer), Mode()));
}

} // namespace vantor
