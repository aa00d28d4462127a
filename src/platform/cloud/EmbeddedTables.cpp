/*
 * Keeps the items of all tables as JSON text in one SQLite table, keyed by table name, hash key
 * and range key. Each operation passes one statement to `Run`, which gets the connection from
 * `Database`, binds the parameters and parses the rows. The column is_seed parts shipped items
 * from written ones: `Put` stores 0 and `Seed` stores 1, which decides whether a later seed may
 * replace the item.
 */
#include "platform/cloud/EmbeddedTables.h"

#include <sqlite3.h>

#include <algorithm>

namespace vantor {
namespace {

constexpr int BusyMilliseconds = 2000;
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS items (
        table_name TEXT, hash_key TEXT, range_key TEXT, item TEXT NOT NULL, is_seed INTEGER NOT NULL,
        PRIMARY KEY (table_name, hash_key, range_key)))";

void Check(sqlite3* database, int result, int expected = SQLITE_OK)
{
    if (result != expected)
        throw CloudError("The embedded tables failed", sqlite3_errmsg(database));
}

} // namespace

std::optional<Json> EmbeddedTables::Get(const CloudTable& table, const CloudKey& key)
{
    std::vector<Json> items = Run("SELECT item FROM items WHERE table_name = ? AND hash_key = ? AND range_key = ?",
                                  {table.name, key.hash, key.range});
    return items.empty() ? std::nullopt : std::optional(std::move(items.front()));
}

void EmbeddedTables::Put(const CloudTable& table, const Json& item)
{
    const CloudKey key = table.KeyOf(item);
    Run("REPLACE INTO items VALUES (?, ?, ?, ?, 0)", {table.name, key.hash, key.range, item.Dump()});
}

void EmbeddedTables::Delete(const CloudTable& table, const CloudKey& key)
{
    Run("DELETE FROM items WHERE table_name = ? AND hash_key = ? AND range_key = ?", {table.name, key.hash, key.range});
}

std::vector<Json> EmbeddedTables::Query(const CloudTable& table, const std::string& hashKey)
{
    return Run("SELECT item FROM items WHERE table_name = ? AND hash_key = ? ORDER BY range_key",
               {table.name, hashKey});
}

std::vector<Json> EmbeddedTables::Scan(const CloudTable& table, const std::vector<std::string>& projection)
{
    std::vector<Json> items =
        Run("SELECT item FROM items WHERE table_name = ? ORDER BY hash_key, range_key", {table.name});
    if (!projection.empty())
        for (Json& item : items)
            std::erase_if(item.Members(), [&](auto& member) { return !std::ranges::count(projection, member.first); });
    return items;
}

void EmbeddedTables::Seed(const CloudTable& table, const Json& item)
{
    const CloudKey key = table.KeyOf(item);
    // A conflict updates the row only while it is still a seed and its text differs. So an item
    // written by `Put` stays, and an unchanged seed costs no write.
    Run("INSERT INTO items VALUES (?, ?, ?, ?, 1) "
        "ON CONFLICT DO UPDATE SET item = excluded.item WHERE is_seed AND item != excluded.item",
        {table.name, key.hash, key.range, item.Dump()});
}

sqlite3& EmbeddedTables::Database()
{
    if (!database) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file.c_str(), &handle);
        // sqlite3_open can give a handle even when it fails, so the handle is owned before the
        // check and gets closed if that throws.
        const std::shared_ptr<sqlite3> opened(handle, sqlite3_close);
        Check(handle, result);
        sqlite3_busy_timeout(handle, BusyMilliseconds);
        Check(handle, sqlite3_exec(handle, Schema, nullptr, nullptr, nullptr));
        // Kept only once the schema stands, so a failed opening is tried afresh at the next call.
        database = opened;
    }
    return *database;
}

std::vector<Json> EmbeddedTables::Run(const char* sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3* const handle = &Database();
    sqlite3_stmt* statement = nullptr;
    Check(handle, sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr));
    const std::shared_ptr<sqlite3_stmt> finalizer(statement, sqlite3_finalize);
    // SQLite numbers parameters from 1. SQLITE_STATIC makes no copy, so the texts must outlive the
    // statement; a temporary such as `item.Dump()` does, as it lasts until the caller's full
    // expression ends.
    for (int index = 0; const std::string_view text : parameters)
        Check(handle, sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));

    std::vector<Json> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(Json::Parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    // The loop ends on whatever is not a row. Anything but SQLITE_DONE is a failure, such as a
    // database still busy after 2000 milliseconds.
    Check(handle, result, SQLITE_DONE);
    return rows;
}

} // namespace vantor
