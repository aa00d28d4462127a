/*
 * Lists the tables with their key attributes, derives an item's key from them, and seeds the
 * shipped items.
 */
#include "platform/cloud/ICloudTables.h"

#include "engine/serial/Resources.h"

#include <fmt/core.h>

namespace vantor {
namespace {

// A table that names no key is keyed by "ID" alone, while SupportGifts needs both UserID and
// TransactionID.
constexpr CloudTable Tables[] = {
    {"Saves"},         {"SupportGifts", "UserID", "TransactionID"},
    {"ConfigData"},    {"BundleVersions", "Version"},
    {"Tutorials"},     {"TLE"},
    {"FacebookGifts"},
};

std::string KeyText(const Json& item, std::string_view attribute)
{
    // An empty text is refused like a missing one, and so is a number, since keys are texts.
    if (!item[attribute].IsText() || item[attribute].AsText().empty())
        throw CloudError(fmt::format("The item lacks its key {}", attribute));
    return item[attribute].AsText();
}

} // namespace

std::span<const CloudTable> CloudTable::All()
{
    return Tables;
}

const CloudTable& CloudTable::Named(std::string_view name)
{
    for (const CloudTable& table : Tables)
        if (table.name == name)
            return table;
    throw CloudError(fmt::format("There is no table {}", name));
}

CloudKey CloudTable::KeyOf(const Json& item) const
{
    return {KeyText(item, hashKey), rangeKey.empty() ? "" : KeyText(item, rangeKey)};
}

// Can be repeated, since `Seed` leaves the items that somebody has written.
void ICloudTables::SeedShipped()
{
    Seed(CloudTable::Named("ConfigData"), Resources::ReadJson("config.json"));
    for (const std::string& path : Resources::List("Tutorials"))
        Seed(CloudTable::Named("Tutorials"), Resources::ReadJson(path));
}

} // namespace vantor
