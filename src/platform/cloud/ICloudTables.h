#pragma once

#include "engine/serial/Json.h"

#include <optional>
#include <span>

namespace vantor {

struct CloudError : std::runtime_error {
    explicit CloudError(const std::string& message, std::string inner = "")
        : std::runtime_error(message), Inner(std::move(inner))
    {
    }

    /// The cause behind the message, when one is known.
    std::string Inner;
};

/// The values of an item's key attributes. `range` is empty in a table without a range key.
struct CloudKey {
    std::string hash;
    std::string range;
};

struct CloudTable {
    std::string_view name;
    std::string_view hashKey = "ID";
    std::string_view rangeKey;

    static std::span<const CloudTable> All();
    /// Both throw `CloudError`: for an unknown table, and for an item that lacks a key.
    static const CloudTable& Named(std::string_view name);
    CloudKey KeyOf(const Json& item) const;
};

/// Tables of items, each a JSON object. Calls block, so they belong on a worker, and throw when they fail.
class ICloudTables {
public:
    virtual ~ICloudTables() = default;

    virtual std::optional<Json> Get(const CloudTable& table, const CloudKey& key) = 0;
    virtual void Put(const CloudTable& table, const Json& item) = 0;
    virtual void Delete(const CloudTable& table, const CloudKey& key) = 0;
    /// Every item with this hash key, in the order of the range keys.
    virtual std::vector<Json> Query(const CloudTable& table, const std::string& hashKey) = 0;
    /// Every item; with a projection, only those attributes of each.
    virtual std::vector<Json> Scan(const CloudTable& table, const std::vector<std::string>& projection) = 0;

    /// Adds an item that ships with the game, unless somebody has written their own under its key.
    virtual void Seed(const CloudTable& table, const Json& item) = 0;
    /// Seeds the shipped definition and tutorials.
    void SeedShipped();
};

} // namespace vantor
