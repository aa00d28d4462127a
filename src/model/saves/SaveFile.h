#pragma once

#include "engine/base/Worker.h"

#include <string>

namespace vantor {

class LocalModel;

/// The save on the device. It is replaced in one step, off the main thread.
class SaveFile {
public:
    static constexpr std::string_view Name = "gamesave.sav";

    /// Waits for the writes that are queued.
    ~SaveFile();

    /// Null when there is none. One that cannot be used is moved to a name of its own.
    std::unique_ptr<LocalModel> Load();
    void Write(LocalModel& model);
    bool WriteAndWait(LocalModel& model);
    void Remove();

    /// The first of "STEM-1", "STEM-2"… that the data folder does not have.
    static std::string FreeName(std::string_view stem);

private:
    void Flush();
    void SetAside();

    /// An unusable file that could not be moved is still in the way.
    bool blocked = false;
    Worker writer;
};

} // namespace vantor
