/*
 * Stores items in DynamoDB by translating between plain JSON and its typed attributes. Each
 * operation builds a request body and passes it on to `Call`, which adds the table name, signs the
 * request and blocks for the answer. `Query` and `Scan` get there through `ReadPages`, which
 * repeats the call until no page is left. `Seed` and `CreateTables` use `CallUnless`, which lets
 * one expected error pass. The tables must exist before items are read or written.
 */
#include "platform/cloud/DynamoTables.h"

#include "engine/base/Strings.h"
#include "platform/cloud/AwsJson.h"

#include <thread>

namespace vantor {
namespace {

constexpr int SecondsToCreateATable = 60;

Json ToAttributes(const Json& object);
Json FromAttributes(const Json& attributes);

// Wraps a value in an object whose single member names its type, going down through arrays and
// objects. For example, [1, true] becomes {"L": [{"N": "1"}, {"BOOL": true}]}.
Json ToAttribute(const Json& value)
{
    if (value.IsNull())
        return Json::Object({{"NULL", true}});
    // The protocol carries numbers as text, hence `Dump` here and `Parse` in `FromAttribute`.
    if (value.IsNumber())
        return Json::Object({{"N", value.Dump()}});
    if (value.IsObject())
        return Json::Object({{"M", ToAttributes(value)}});
    if (!value.IsArray())
        return Json::Object({{value.IsBool() ? "BOOL" : "S", value}});
    Json list = Json::Array();
    for (const Json& item : value.Items())
        list.Add(ToAttribute(item));
    return Json::Object({{"L", list}});
}

Json FromAttribute(const Json& attribute)
{
    const auto& [type, value] = attribute.Members().at(0);
    if (type == "NULL")
        return {};
    if (type == "N")
        return Json::Parse(value.AsText());
    if (type == "M")
        return FromAttributes(value);
    if (type != "L")
        return value;
    Json list = Json::Array();
    for (const Json& item : value.Items())
        list.Add(FromAttribute(item));
    return list;
}

// `object` is a copy, so its members can be replaced in place without touching the caller's item.
Json ConvertMembers(Json object, Json (*convert)(const Json&))
{
    for (Json::Member& member : object.Members())
        member.second = convert(member.second);
    return object;
}

Json ToAttributes(const Json& object)
{
    return ConvertMembers(object, ToAttribute);
}

Json FromAttributes(const Json& attributes)
{
    return ConvertMembers(attributes, FromAttribute);
}

Json KeyAttributes(const CloudTable& table, const CloudKey& key)
{
    Json attributes;
    attributes.Set(table.hashKey, ToAttribute(key.hash));
    // DynamoDB rejects a key whose attributes differ from the table's schema.
    if (!table.rangeKey.empty())
        attributes.Set(table.rangeKey, ToAttribute(key.range));
    return attributes;
}

Json Definition(const CloudTable& table)
{
    Json request = Json::Object({{"BillingMode", "PAY_PER_REQUEST"}});
    // The order matters, as DynamoDB wants HASH before RANGE in the key schema. Other attributes
    // of an item need no definition.
    for (const auto& [name, role] : {std::pair{table.hashKey, "HASH"}, {table.rangeKey, "RANGE"}}) {
        if (name.empty())
            continue;
        request.Slot("KeySchema").Add(Json::Object({{"AttributeName", name}, {"KeyType", role}}));
        request.Slot("AttributeDefinitions").Add(Json::Object({{"AttributeName", name}, {"AttributeType", "S"}}));
    }
    return request;
}

} // namespace

DynamoTables::DynamoTables(AWSSettings given) : settings(std::move(given))
{
    if (settings.endpoint.empty())
        settings.endpoint = fmt::format("https://dynamodb.{}.amazonaws.com/", settings.region);
}

std::optional<Json> DynamoTables::Get(const CloudTable& table, const CloudKey& key)
{
    const Json answer =
        Call("GetItem", table, Json::Object({{"Key", KeyAttributes(table, key)}, {"ConsistentRead", true}}));
    return answer.Has("Item") ? std::optional(FromAttributes(answer["Item"])) : std::nullopt;
}

void DynamoTables::Put(const CloudTable& table, const Json& item)
{
    Call("PutItem", table, Json::Object({{"Item", ToAttributes(item)}}));
}

void DynamoTables::Delete(const CloudTable& table, const CloudKey& key)
{
    Call("DeleteItem", table, Json::Object({{"Key", KeyAttributes(table, key)}}));
}

std::vector<Json> DynamoTables::Query(const CloudTable& table, const std::string& hashKey)
{
    // The alias "#key" lets a hash key be named like a reserved word of the expression language.
    return ReadPages("Query", table,
                     Json::Object({{"KeyConditionExpression", "#key = :key"},
                                   {"ExpressionAttributeNames", Json::Object({{"#key", table.hashKey}})},
                                   {"ExpressionAttributeValues", Json::Object({{":key", ToAttribute(hashKey)}})}}));
}

std::vector<Json> DynamoTables::Scan(const CloudTable& table, const std::vector<std::string>& projection)
{
    Json request = Json::Object();
    std::vector<std::string> aliases;
    // An alias is numbered by the count before it is added, so two names give "#a0, #a1". An empty
    // projection sends no expression and thus reads whole items.
    for (const std::string& name : projection)
        request.Slot("ExpressionAttributeNames").Set(aliases.emplace_back(fmt::format("#a{}", aliases.size())), name);
    if (!aliases.empty())
        request.Set("ProjectionExpression", Join(aliases, ", "));
    return ReadPages("Scan", table, request);
}

void DynamoTables::Seed(const CloudTable& table, const Json& item)
{
    // The condition is tested on the item with the same full key. Its failure means that one is
    // already stored, and that one stays as it is, even if it is an older seed.
    CallUnless("ConditionalCheckFailedException", "PutItem", table,
               Json::Object({{"Item", ToAttributes(item)},
                             {"ConditionExpression", "attribute_not_exists(#key)"},
                             {"ExpressionAttributeNames", Json::Object({{"#key", table.hashKey}})}}));
}

void DynamoTables::CreateTables()
{
    // A table that exists answers with ResourceInUseException. Creation is requested for all
    // tables before the first wait, so they can be built side by side.
    for (const CloudTable& table : CloudTable::All())
        CallUnless("ResourceInUseException", "CreateTable", table, Definition(table));
    for (const CloudTable& table : CloudTable::All())
        WaitUntilActive(table);
}

void DynamoTables::WaitUntilActive(const CloudTable& table) const
{
    // Asks at most 61 times: the checks numbered 0 to 59 are each followed by a second's sleep,
    // and the one numbered 60 throws.
    for (int seconds = 0; Call("DescribeTable", table)["Table"]["TableStatus"] != "ACTIVE"; ++seconds) {
        if (seconds == SecondsToCreateATable)
            throw CloudError(fmt::format("The table {} did not become active", table.name));
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

Json DynamoTables::Call(std::string_view operation, const CloudTable& table, Json request) const
{
    if (settings.AccessKey.empty() || settings.SecretAccessKey.empty())
        throw CloudError("AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY must be set");
    request.Set("TableName", table.name);
    HttpRequest http =
        AwsJson::Request(settings.endpoint, "1.0", fmt::format("DynamoDB_20120810.{}", operation), request);
    http.signingScope = fmt::format("aws:amz:{}:dynamodb", settings.region);
    http.accessKey = settings.AccessKey;
    http.secretKey = settings.SecretAccessKey;
    return AwsJson::Answer(Http::SendAndWait(http));
}

void DynamoTables::CallUnless(std::string_view errorType, std::string_view operation, const CloudTable& table,
                              Json request) const
{
    try {
        Call(operation, table, std::move(request));
    } catch (const CloudError& error) {
        // The type can carry a namespace, as in
        // "com.amazonaws.dynamodb.v20120810#ResourceInUseException", so only its end is compared.
        if (!error.Inner.ends_with(errorType))
            throw;
    }
}

std::vector<Json> DynamoTables::ReadPages(std::string_view operation, const CloudTable& table, Json request) const
{
    request.Set("ConsistentRead", true);
    for (std::vector<Json> items;;) {
        const Json page = Call(operation, table, request);
        for (const Json& item : page["Items"].Items())
            items.push_back(FromAttributes(item));
        // A page may hold no items and still not be the last. Only a missing LastEvaluatedKey ends
        // the loop.
        if (!page.Has("LastEvaluatedKey"))
            return items;
        request.Set("ExclusiveStartKey", page["LastEvaluatedKey"]);
    }
}

} // namespace vantor
