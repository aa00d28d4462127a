#pragma once

#include "platform/cloud/AWSSettings.h"
#include "platform/cloud/ICloudTables.h"

namespace vantor {

/// The tables in DynamoDB. Reads are consistent, so a save is seen by the next start.
class DynamoTables final : public ICloudTables {
public:
    explicit DynamoTables(AWSSettings settings);

    std::optional<Json> Get(const CloudTable& table, const CloudKey& key) override;
    void Put(const CloudTable& table, const Json& item) override;
    void Delete(const CloudTable& table, const CloudKey& key) override;
    std::vector<Json> Query(const CloudTable& table, const std::string& hashKey) override;
    std::vector<Json> Scan(const CloudTable& table, const std::vector<std::string>& projection) override;
    void Seed(const CloudTable& table, const Json& item) override;

    /// Creates the tables that are missing, and waits until all can be used.
    void CreateTables();

private:
    Json Call(std::string_view operation, const CloudTable& table, Json request = Json::Object()) const;
    /// Treats one type of error as success.
    void CallUnless(std::string_view errorType, std::string_view operation, const CloudTable& table,
                    Json request) const;
    std::vector<Json> ReadPages(std::string_view operation, const CloudTable& table, Json request) const;
    void WaitUntilActive(const CloudTable& table) const;

    AWSSettings settings;
};

} // namespace vantor
