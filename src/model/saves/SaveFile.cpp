/*
 * Loads, replaces and removes the save on the device, with ordinary writes queued on a worker.
 * Operations that touch the file on the calling thread first flush that queue, so that they do not
 * cross an older write. A file that cannot be read is renamed, and while the renaming fails,
 * blocked keeps both kinds of write from replacing it.
 */
#include "model/saves/SaveFile.h"

#include "engine/base/Log.h"
#include "model/LocalModel.h"
#include "model/saves/SaveFormat.h"
#include "platform/storage/DataFolder.h"

#include <cstdio>

namespace vantor {
namespace {

constexpr std::chrono::seconds FlushLimit(10);

} // namespace

SaveFile::~SaveFile()
{
    Flush();
}

std::unique_ptr<LocalModel> SaveFile::Load()
{
    Flush();
    if (!DataFolder::Exists(Name)) {
        Log::Warning("Local save game not found.");
        return nullptr;
    }
    try {
        auto model = SaveFormat::FromFile(Json::Parse(DataFolder::Read(Name).value_or("")));
        Log::Info("Game Loaded");
        return model;
    } catch (const std::exception& error) {
        Log::Warning("The save file cannot be used: {}", error.what());
        SetAside();
        return nullptr;
    }
}

void SaveFile::Write(LocalModel& model)
{
    // Tries the renaming again, so one failure does not stop saving for good.
    if (blocked)
        SetAside();
    // The model becomes a document here, on the calling thread; the worker gets its own document
    // and never touches the live model.
    if (!blocked)
        writer.Run([document = SaveFormat::ToFile(model)] { DataFolder::Write(Name, document.Dump()); });
}

bool SaveFile::WriteAndWait(LocalModel& model)
{
    Flush();
    return !blocked && DataFolder::Write(Name, SaveFormat::ToFile(model).Dump());
}

void SaveFile::Remove()
{
    Flush();
    DataFolder::Remove(Name);
}

std::string SaveFile::FreeName(std::string_view stem)
{
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}-{}", stem, number); !DataFolder::Exists(name))
            return name;
}

void SaveFile::Flush()
{
    writer.WaitUntilIdle(FlushLimit);
}

void SaveFile::SetAside()
{
    const std::string kept = FreeName(fmt::format("{}.kept", Name));
    blocked = std::rename(DataFolder::PathOf(Name).c_str(), DataFolder::PathOf(kept).c_str()) != 0;
    if (blocked)
        Log::Error("The unusable save file cannot be moved to {}, so it is left alone", kept);
}

} // namespace vantor
