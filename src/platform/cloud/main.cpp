// vantor-tables [SETTINGS]: creates the game's tables in DynamoDB, and seeds them.

#include "engine/serial/Resources.h"
#include "platform/cloud/DynamoTables.h"
#include "platform/storage/Settings.h"

#include <fmt/core.h>

// Prepares the DynamoDB tables in a fixed order: the settings are loaded before
// `AWSSettings::Current` reads them, and the tables are active before items are seeded. A standard
// exception on the way ends the program with status 1.
int main(int argc, char** argv)
{
    using namespace vantor;
    try {
        Resources::MountShipped();
        Settings::Load(argc > 1 ? argv[1] : "");
        DynamoTables tables(AWSSettings::Current());
        tables.CreateTables();
        tables.SeedShipped();
        fmt::print("The {} tables are ready.\n", CloudTable::All().size());
        return 0;
    } catch (const std::exception& error) {
        const auto* cloudError = dynamic_cast<const CloudError*>(&error);
        fmt::print(stderr, "{} {}\n", error.what(), cloudError ? cloudError->Inner : "");
        return 1;
    }
}
