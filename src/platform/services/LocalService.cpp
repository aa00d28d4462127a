#include "platform/services/LocalService.h"

#include "engine/base/DateTime.h"
#include "engine/base/Dispatcher.h"
#include "platform/storage/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace vantor {
namespace {

constexpr std::uintmax_t LargestJournal = 512 << 10;

std::map<std::string, EServiceMode>& Modes()
{
    static std::map<std::string, EServiceMode> modes;
    return modes;
}

/// A full journal takes the place of the one before it.
void AppendToJournal(const Json& entry)
{
    const std::string file = DataFolder::PathOf("services.jsonl");
    std::error_code error;
    if (std::filesystem::file_size(file, error) >= LargestJournal && !error)
        std::filesystem::rename(file, DataFolder::PathOf("services.old.jsonl"), error);
    std::ofstream(file, std::ios::app) << entry.Dump() << '\n';
}

} // namespace

LocalService::LocalService(std::string name) : name(std::move(name))
{
    Modes().emplace(this->name, EServiceMode::Work);
}

void LocalService::SetMode(const std::string& name, EServiceMode mode)
{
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
    AppendToJournal(Json::Object(
        {{"time", DeviceClock::Now().ToString()}, {"service", name}, {"call", call}, {"details", details}}));
    Called.Raise(name, call, details);
}

void LocalService::Ask(std::string_view call, const Json& details, std::function<void(EServiceMode)> answer) const
{
    Note(call, details);
    if (Mode() != EServiceMode::Stall)
        Dispatcher::Post(std::bind(std::move(answer), Mode()));
}

} // namespace vantor
