/*
 * Maps C++ types to JSON at compile time through `Codec<T>`, and hides the type again behind
 * `Field` where code must walk over a record. `ReadJson`, `FromJson` and `ToJson` pick the codec;
 * the codecs of containers and wrappers call these three again for what they hold, so nested types
 * need no code of their own. A record lists its members into a `FieldList`, whose fields each pair
 * an address with a table of functions for the type. The same `JsonRules` travel down through the
 * nested calls.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"

#include <map>
#include <memory>
#include <optional>

namespace vantor {

// Declared only, so that their codecs can be written below. Their definitions are needed where
// such a codec is used.
template <class T>
class Property;
template <class T>
class Collection;

struct JsonRules {
    /// Reading: a key that names no field is an error, instead of being ignored.
    bool strict = false;
    /// Writing: enums are numbers, instead of names. Reading takes both.
    bool enumsAsNumbers = false;
};

// Several types share a kind, and an optional or shared pointer reports the kind of what it holds.
// The kind alone is therefore not enough to cast a field; `Field::As` checks the exact type.
enum class EFieldKind { Bool, Integer, Real, Text, Enum, Date, Record, List, Map, Other };

/// How a type is read from and written to JSON. A specialisation has `Kind`, `Read` and, unless only templates
/// hold the type, `Write`. Reading replaces lists and maps; a record keeps the fields that the JSON leaves out.
template <class T>
struct Codec;

template <class T>
void ReadJson(const Json& json, T& value, JsonRules rules = {})
{
    Codec<T>::Read(json, value, rules);
}

template <class T>
T FromJson(const Json& json, JsonRules rules = {})
{
    // Starting from `T{}` means that whatever the JSON leaves out has its default.
    T value{};
    ReadJson(json, value, rules);
    return value;
}

template <class T>
Json ToJson(const T& value, JsonRules rules = {})
{
    // The check happens at run time because `Field` builds its table with a write function for
    // every field type. A record with a field that can only be read still compiles, and throws
    // only when it is written.
    if constexpr (requires { Codec<T>::Write(value, rules); })
        return Codec<T>::Write(value, rules);
    else
        throw JsonError("this field can be read but not written");
}

class FieldList;

/// One field of one object, whatever its type. It must not outlive the object.
class Field {
public:
    // Keeps the addresses of the value and of the function table for `T`, and copies neither.
    // `name` is a view as well, so its text must outlive the field.
    template <class T>
    explicit Field(T& value, std::string_view name = {}) : name(name), value(&value), operations(&OperationsOf<T>)
    {
    }

    std::string_view name;

    EFieldKind Kind() const { return operations->kind; }
    // Const protects the field, not the object: reading changes the value it points to.
    void Read(const Json& json, JsonRules rules = {}) const { operations->read(json, value, rules); }
    Json Write(JsonRules rules = {}) const { return operations->write(value, rules); }
    /// The names of an enum field; null for the other kinds.
    const EnumTable* Names() const { return operations->names(); }
    /// The fields of a record that is held by value; empty for everything else.
    FieldList Fields() const;

    /// The field itself, when it is a `T`.
    template <class T>
    T* As() const
    {
        // Each type has one table, so its address identifies the type. Only an exact match counts:
        // a field of `std::optional<int>` gives null for `As<int>()`.
        return operations == &OperationsOf<T> ? static_cast<T*>(value) : nullptr;
    }

private:
    // One entry for each thing that depends on the type. The functions take untyped pointers and
    // cast them back to the `T` the table was made for.
    struct Operations {
        EFieldKind kind;
        void (*read)(const Json&, void*, JsonRules);
        Json (*write)(const void*, JsonRules);
        const EnumTable* (*names)();
        void (*listFields)(void*, FieldList&);
    };

    template <class T>
    static constexpr Operations OperationsOf{
        Codec<T>::Kind,
        [](const Json& json, void* target, JsonRules rules) { ReadJson(json, *static_cast<T*>(target), rules); },
        [](const void* source, JsonRules rules) { return ToJson(*static_cast<const T*>(source), rules); },
        []() -> const EnumTable* {
            if constexpr (NamedEnum<T>)
                return &EnumTableOf<T>();
            return nullptr;
        },
        []([[maybe_unused]] void* record, [[maybe_unused]] FieldList& list) {
            // A type without `ListFields` leaves the list empty. This includes a shared pointer to
            // a record, although its kind is `Record`.
            if constexpr (requires(T & owner) { owner.ListFields(list); })
                static_cast<T*>(record)->ListFields(list);
        },
    };

    // Not owned. It must point to the type that `operations` was made for, which the constructor
    // guarantees by setting both from one `T`.
    void* value;
    const Operations* operations;
};

// A view of one object's fields in the order they were added. Copying the list copies addresses,
// so both copies change the same object.
class FieldList {
public:
    /// `names` is a literal with the fields' names between commas.
    template <class... Ts>
    void Add(std::string_view names, Ts&... values)
    {
        // Names and values are matched by position alone. Each call appends, so the fields of a
        // base come first when they are added first.
        AddNamed(names, {Field(values)...});
    }

    const Field* Find(std::string_view name) const;
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }
    std::size_t size() const { return fields.size(); }

    /// An error names the field in which it arose.
    void Read(const Json& object, JsonRules rules = {}) const;
    Json Write(JsonRules rules = {}) const;

private:
    void AddNamed(std::string_view names, std::initializer_list<Field> added);

    std::vector<Field> fields;
};

// Satisfied by any type whose `ListFields` accepts a `FieldList`, such as one that uses
// `VANTOR_FIELDS`; no common base is needed.
template <class T>
concept Record = requires(T& record, FieldList& list)
{
    record.ListFields(list);
};

template <Record T>
FieldList FieldsOf(T& record)
{
    FieldList list;
    record.ListFields(list);
    return list;
}

template <Record T>
struct Codec<T> {
    static constexpr EFieldKind Kind = EFieldKind::Record;
    static void Read(const Json& json, T& record, JsonRules rules) { FieldsOf(record).Read(json, rules); }
    // `ListFields` is not const, hence the cast; writing then only reads through the fields.
    static Json Write(const T& record, JsonRules rules) { return FieldsOf(const_cast<T&>(record)).Write(rules); }
};

/// Declares a codec whose two functions are defined in a source file.
#define VANTOR_CODEC(Type, kind)                                                                                       \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static constexpr EFieldKind Kind = EFieldKind::kind;                                                           \
        static void Read(const Json& json, Type& value, JsonRules rules);                                              \
        static Json Write(const Type& value, JsonRules rules);                                                         \
    }

// `Kind` stays in the header because wrappers such as `Codec<std::optional<T>>` need it at compile
// time.
VANTOR_CODEC(bool, Bool);
VANTOR_CODEC(int, Integer);
VANTOR_CODEC(std::int64_t, Integer);
VANTOR_CODEC(float, Real);
VANTOR_CODEC(double, Real);
VANTOR_CODEC(std::string, Text);
VANTOR_CODEC(DateTime, Date);
// Stored as its number of ticks.
VANTOR_CODEC(TimeSpan, Integer);
VANTOR_CODEC(Vec2, Other);
VANTOR_CODEC(Vec3, Other);
VANTOR_CODEC(Color, Other);
VANTOR_CODEC(Json, Other);

namespace detail {
// These work on `int` and a table, so that the template below adds only the casts for each enum.
int ReadEnum(const Json& json, const EnumTable& table);
Json WriteEnum(int value, const EnumTable& table, JsonRules rules);
Json NumberOrText(const std::string& key);
} // namespace detail

template <NamedEnum E>
struct Codec<E> {
    static constexpr EFieldKind Kind = EFieldKind::Enum;
    static void Read(const Json& json, E& value, JsonRules) { value = E(detail::ReadEnum(json, EnumTableOf<E>())); }
    static Json Write(E value, JsonRules rules) { return detail::WriteEnum(int(value), EnumTableOf<E>(), rules); }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr EFieldKind Kind = EFieldKind::List;

    static void Read(const Json& json, std::vector<T>& list, JsonRules rules)
    {
        // Fills a new list first, so an error in any item leaves the old one untouched. Null has
        // no items and gives an empty list.
        std::vector<T> read;
        for (const Json& item : json.Items())
            read.push_back(FromJson<T>(item, rules));
        list = std::move(read);
    }

    static Json Write(const std::vector<T>& list, JsonRules rules)
    {
        Json array = Json::Array();
        for (const T& item : list)
            array.Add(ToJson(item, rules));
        return array;
    }
};

template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static constexpr EFieldKind Kind = EFieldKind::Map;

    static void Read(const Json& json, std::map<Key, T>& map, JsonRules rules)
    {
        // Old entries are dropped, not merged, and null gives an empty map. A text key must stay a
        // text even when it looks like `12`, since the codec for texts refuses numbers; for other
        // key types `NumberOrText` decides.
        map.clear();
        for (const auto& [key, value] : json.Members())
            ReadJson(value, map[FromJson<Key>(std::is_same_v<Key, std::string> ? key : detail::NumberOrText(key))],
                     rules);
    }

    static Json Write(const std::map<Key, T>& map, JsonRules rules)
    {
        Json object = Json::Object();
        for (const auto& [key, value] : map) {
            const Json name = ToJson(key, rules);
            // A text is used as it is, because `Dump` would put quotes inside the key. A number
            // such as 12 becomes the key `12`.
            object.Members().emplace_back(name.IsText() ? name.AsText() : name.Dump(), ToJson(value, rules));
        }
        return object;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr EFieldKind Kind = Codec<T>::Kind;

    static void Read(const Json& json, std::optional<T>& value, JsonRules rules)
    {
        // Null is caught here and never reaches the codec of `T`. A present value is read into a
        // fresh `T`, not over the old one.
        value = json.IsNull() ? std::nullopt : std::optional(FromJson<T>(json, rules));
    }

    static Json Write(const std::optional<T>& value, JsonRules rules) { return value ? ToJson(*value, rules) : Json(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr EFieldKind Kind = Codec<T>::Kind;

    static void Read(const Json& json, std::shared_ptr<T>& value, JsonRules rules)
    {
        // Makes a new object even when there was one, so other holders of the old pointer see no
        // change.
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value)
            ReadJson(json, *value, rules);
    }

    static Json Write(const std::shared_ptr<T>& value, JsonRules rules)
    {
        return value ? ToJson(*value, rules) : Json();
    }
};

template <class T>
struct Codec<Property<T>> {
    static constexpr EFieldKind Kind = Codec<T>::Kind;
    // The value is complete before `Set` is called, so a failed read leaves the property alone. It
    // starts from `T{}`: fields that the JSON leaves out get their defaults, not the property's
    // current values.
    static void Read(const Json& json, Property<T>& value, JsonRules rules) { value.Set(FromJson<T>(json, rules)); }
    static Json Write(const Property<T>& value, JsonRules rules) { return ToJson(value.Value(), rules); }
};

template <class T>
struct Codec<Collection<T>> {
    static constexpr EFieldKind Kind = EFieldKind::List;

    static void Read(const Json& json, Collection<T>& list, JsonRules rules)
    {
        // The whole list is read first and handed over in one `Assign`, so an error leaves the
        // collection as it was.
        list.Assign(FromJson<std::vector<T>>(json, rules));
    }

    static Json Write(const Collection<T>& list, JsonRules rules) { return ToJson(list.Items(), rules); }
};

} // namespace vantor
