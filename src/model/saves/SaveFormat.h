#pragma once

#include "engine/serial/Json.h"

#include <memory>

namespace vantor {

class LocalModel;

/// Written by a later version of the game, and so never to be overwritten by this one.
struct NewerSaveFormat : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The player as the save file and the cloud record hold it. Reading repairs the model, and throws when it cannot.
namespace SaveFormat {

inline constexpr int Version = 1;
inline constexpr std::string_view TableName = "Saves";

Json ToFile(LocalModel& model);
std::unique_ptr<LocalModel> FromFile(const Json& document);

Json ToRecord(LocalModel& model);
/// What the record lacks is as for a new player.
std::unique_ptr<LocalModel> FromRecord(Json record);

} // namespace SaveFormat
} // namespace vantor
