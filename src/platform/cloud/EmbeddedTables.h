#pragma once

#include "platform/cloud/ICloudTables.h"

#include <memory>

struct sqlite3;

namespace vantor {

/// The tables in one SQLite file, which is opened at the first call. A seed follows the shipped one until it is edited.
class EmbeddedTables final : public ICloudTables {
public:
    explicit EmbeddedTables(std::string file) : file(std::move(file)) {}

    std::optional<Json> Get(const CloudTable& table, const CloudKey& key) override;
    void Put(const CloudTable& table, const Json& item) override;
    void Delete(const CloudTable& table, const CloudKey& key) override;
    std::vector<Json> Query(const CloudTable& table, const std::string& hashKey) override;
    std::vector<Json> Scan(const CloudTable& table, const std::vector<std::string>& projection) override;
    void Seed(const CloudTable& table, const Json& item) override;

private:
    sqlite3& Database();
    /// Gives the first column of each row, read as JSON.
    std::vector<Json> Run(const char* sql, std::initializer_list<std::string_view> parameters);

    std::string file;
    std::shared_ptr<sqlite3> database;
};

} // namespace vantor
