#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value, light enough for any header. Objects keep their keys in order.
/// The `As…` functions throw `JsonError` when the value is of another kind.
class Json {
public:
    enum class EKind { Null, Bool, Integer, Real, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json(EKind::Integer, static_cast<std::int64_t>(value))
    {
    }
    /// A float is stored as the shortest decimal that reads back to it.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Comments are allowed. Throws `JsonError` with the line and column.
    static Json Parse(std::string_view text);
    std::string Dump() const;
    std::string DumpIndented() const;

    EKind Kind() const { return kind; }
    bool IsNull() const { return kind == EKind::Null; }
    bool IsBool() const { return kind == EKind::Bool; }
    bool IsNumber() const { return kind == EKind::Integer || kind == EKind::Real; }
    bool IsText() const { return kind == EKind::Text; }
    bool IsArray() const { return kind == EKind::Array; }
    bool IsObject() const { return kind == EKind::Object; }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// Null counts as an empty array or object, and becomes one when it is changed.
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no object or lacks the key.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, which is added as null when it is missing.
    Json& Slot(std::string_view key);
    void Set(std::string_view key, Json value) { Slot(key) = std::move(value); }
    void Erase(std::string_view key);
    void Add(Json item);

    /// Ignores the order of keys, and whether a number is written with decimals.
    bool operator==(const Json& other) const;

private:
    Json(EKind kind, std::int64_t integer);
    void Expect(EKind expected) const;
    void Become(EKind container);

    EKind kind = EKind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

} // namespace vantor
