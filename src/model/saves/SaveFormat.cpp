/*
 * Converts the player's model to and from two JSON layouts, the save file and the cloud record.
 * ToRecord starts from the file layout and turns the fields in TextAttributes into text, some
 * under another name; FromRecord undoes this before reading. Both readers check the version first
 * and repair the model last.
 */
#include "model/saves/SaveFormat.h"

#include "engine/serial/Codec.h"
#include "model/LocalModel.h"

#include <fmt/core.h>

namespace vantor::SaveFormat {
namespace {

constexpr std::string_view VersionKey = "FormatVersion";

/// A field that the cloud record holds as JSON text.
struct TextAttribute {
    std::string_view field;
    // Without a second value in the table, the record uses the field's own name.
    std::string_view name = field;
};

constexpr TextAttribute TextAttributes[] = {
    {"_serializedMapPlotData", "MapPlotData"},
    {"_serializedBuildingProgressData", "BuildingProgressData"},
    {"_serializedBuildingsLevelsData", "BuildingsLevelsData"},
    {"LastPartyTime"},
    {"ShootingDayExpiredTime"},
    {"ShootingDayLastFreeBoost"},
    {"LastGameBonusTime", "LastBonusTime"},
    {"ActualTutorialStep"},
    {"ActivePerks"},
    {"UnlockedCities"},
    {"UnlockedVips"},
    {"Upgrades"},
};

void CheckVersion(const Json& document)
{
    if (!document.IsObject())
        throw JsonError("a save must be an object");
    // A document without a version passes, as does one of an older version.
    if (document.Has(VersionKey) && document[VersionKey].AsInt() > Version)
        throw NewerSaveFormat(fmt::format("the save is of the newer format {}", document[VersionKey].AsInt()));
}

std::unique_ptr<LocalModel> ReadInto(std::unique_ptr<LocalModel> model, const Json& document)
{
    ReadJson(document, *model);
    model->RepairAfterLoad();
    return model;
}

} // namespace

Json ToFile(LocalModel& model)
{
    model.PrepareForSave();
    Json document = ToJson(model);
    document.Set(VersionKey, Version);
    return document;
}

std::unique_ptr<LocalModel> FromFile(const Json& document)
{
    CheckVersion(document);
    return ReadInto(std::make_unique<LocalModel>(), document);
}

Json ToRecord(LocalModel& model)
{
    Json record = ToFile(model);
    for (const auto& [field, name] : TextAttributes) {
        std::string text = record[field].Dump();
        // Erasing must come before setting: where both names are equal, as for Upgrades, the other
        // order would delete the new text. LastGameBonusTime, in contrast, leaves the record and
        // LastBonusTime takes its place.
        record.Erase(field);
        record.Set(name, std::move(text));
    }
    return record;
}

std::unique_ptr<LocalModel> FromRecord(Json record)
{
    CheckVersion(record);
    for (const auto& [field, name] : TextAttributes)
        if (record.Has(name))
            record.Set(field, Json::Parse(record[name].AsText()));
    // A balance without a semicolon, such as "1500", is refused before anything is read into a
    // model.
    for (const std::string_view balance : {"SoftCurrency", "Clients"})
        if (record.Has(balance) && record[balance].AsText().find(';') == std::string::npos)
            throw JsonError(fmt::format("BigNumberModelConverter.FromEntry({})", record[balance].AsText()));
    return ReadInto(LocalModel::NewPlayer(), record);
}

} // namespace vantor::SaveFormat
