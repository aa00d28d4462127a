/*
 * Turns single values into JSON and back, and drives whole records through their lists of fields.
 * `FieldList::Read` follows the keys of the object, finds the field for each and passes the value
 * to the codec of its type, while `FieldList::Write` follows the fields. A codec that cannot use a
 * value throws, and the list puts the key in front of the message on its way out. What null means
 * depends on the type: numbers and booleans keep their value, texts become empty, and vectors,
 * colours, spans and enums refuse it.
 */
#include "engine/serial/Codec.h"

#include "engine/base/Palette.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace vantor {
namespace {

template <class T>
T Understood(const std::optional<T>& value, const Json& json, std::string_view what)
{
    // `what` completes the message, as in `"x" is not a date`.
    if (!value)
        throw JsonError(fmt::format("{} is not {}", json.Dump(), what));
    return *value;
}

/// A single number stands for every component; a list may leave the last ones out.
Vec3 ReadComponents(const Json& json, std::size_t most)
{
    if (json.IsNumber())
        return {json.AsFloat(), json.AsFloat(), json.AsFloat()};
    const std::vector<Json>& items = json.Items();
    // Null has no items, so it fails here just as `[1]` does. With `most` at 3, `[1, 2]` gives (1,
    // 2, 0); with `most` at 2, `[1, 2, 3]` is refused.
    if (items.size() < 2 || items.size() > most)
        throw JsonError(fmt::format("{} is not a list of {} numbers", json.Dump(), most));
    return {items[0].AsFloat(), items[1].AsFloat(), items.size() > 2 ? items[2].AsFloat() : 0};
}

} // namespace

FieldList Field::Fields() const
{
    FieldList list;
    operations->listFields(value, list);
    return list;
}

void FieldList::AddNamed(std::string_view names, std::initializer_list<Field> added)
{
    // Cuts one name off per field: `Amount, Currency` gives `Amount`, then ` Currency`, which is
    // trimmed. The last name has no comma after it and takes the rest.
    for (Field field : added) {
        const std::size_t comma = names.find(',');
        field.name = Trim(names.substr(0, comma));
        names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
        fields.push_back(field);
    }
}

const Field* FieldList::Find(std::string_view name) const
{
    // The result points into `fields`, so a later `Add` can invalidate it.
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

void FieldList::Read(const Json& object, JsonRules rules) const
{
    // Fields read before an error keep their new values. The message gains a key at each level it
    // passes, such as `Price: Amount: expected a text, found a whole number`.
    for (const auto& [key, value] : object.Members()) {
        try {
            if (const Field* field = Find(key))
                field->Read(value, rules);
            else if (rules.strict)
                throw JsonError("there is no such field");
        } catch (const std::exception& error) {
            throw JsonError(fmt::format("{}: {}", key, error.what()));
        }
    }
}

Json FieldList::Write(JsonRules rules) const
{
    // Starts as an object, so that a record without fields becomes `{}` and not null.
    Json object = Json::Object();
    for (const Field& field : fields)
        object.Members().emplace_back(field.name, field.Write(rules));
    return object;
}

// A type that JSON has itself. Null leaves such a field as it is.
#define VANTOR_PLAIN_CODEC(Type, As)                                                                                   \
    void Codec<Type>::Read(const Json& json, Type& value, JsonRules)                                                   \
    {                                                                                                                  \
        value = json.IsNull() ? value : json.As();                                                                     \
    }                                                                                                                  \
    Json Codec<Type>::Write(const Type& value, JsonRules)                                                              \
    {                                                                                                                  \
        return value;                                                                                                  \
    }

// The integer types accept 3.0 but refuse 3.5, and `int` also refuses what it cannot hold. The
// real types accept whole numbers; `bool` takes no number.
VANTOR_PLAIN_CODEC(bool, AsBool)
VANTOR_PLAIN_CODEC(int, AsInt)
VANTOR_PLAIN_CODEC(std::int64_t, AsLong)
VANTOR_PLAIN_CODEC(float, AsFloat)
VANTOR_PLAIN_CODEC(double, AsDouble)

void Codec<std::string>::Read(const Json& json, std::string& value, JsonRules)
{
    value = json.IsNull() ? "" : json.AsText();
}

Json Codec<std::string>::Write(const std::string& value, JsonRules)
{
    return value;
}

void Codec<Json>::Read(const Json& json, Json& value, JsonRules)
{
    value = json;
}

Json Codec<Json>::Write(const Json& value, JsonRules)
{
    return value;
}

void Codec<DateTime>::Read(const Json& json, DateTime& value, JsonRules)
{
    value = json.IsNull() ? DateTime::Min() : Understood(DateTime::Parse(json.AsText()), json, "a date");
}

Json Codec<DateTime>::Write(const DateTime& value, JsonRules)
{
    return value.ToString();
}

void Codec<TimeSpan>::Read(const Json& json, TimeSpan& value, JsonRules)
{
    // Spans may be negative, so the lower bound is the negated maximum. A number beyond a bound is
    // pulled back to it, not refused.
    value.Ticks = std::clamp(json.AsLong(), -DateTime::Max().Ticks, DateTime::Max().Ticks);
}

Json Codec<TimeSpan>::Write(const TimeSpan& value, JsonRules)
{
    return value.Ticks;
}

void Codec<Vec2>::Read(const Json& json, Vec2& value, JsonRules)
{
    const Vec3 read = ReadComponents(json, 2);
    value = {read.x, read.y};
}

Json Codec<Vec2>::Write(const Vec2& value, JsonRules)
{
    return Json::Array({value.x, value.y});
}

void Codec<Vec3>::Read(const Json& json, Vec3& value, JsonRules)
{
    value = ReadComponents(json, 3);
}

Json Codec<Vec3>::Write(const Vec3& value, JsonRules)
{
    return Json::Array({value.x, value.y, value.z});
}

void Codec<Color>::Read(const Json& json, Color& value, JsonRules)
{
    value = Understood(ParseColor(json.AsText()), json, "a colour");
}

Json Codec<Color>::Write(const Color& value, JsonRules)
{
    // Rounds to the nearest step: 1 gives 255.499 and so 255, while 0.5 gives 127.999 and so 127.
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255.f + 0.499f); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

int detail::ReadEnum(const Json& json, const EnumTable& table)
{
    // A number is taken without a look at the table, so the result may be a value that has no
    // name.
    return json.IsNumber() ? json.AsInt() : Understood(table.ValueOf(json.AsText()), json, "one of the names");
}

Json detail::WriteEnum(int value, const EnumTable& table, JsonRules rules)
{
    std::string name = table.NameOf(value);
    // A name that the table cannot turn back into a value would fail on reading, so the number is
    // written in its place.
    return rules.enumsAsNumbers || !table.ValueOf(name) ? Json(value) : Json(std::move(name));
}

Json detail::NumberOrText(const std::string& key)
{
    // Keys of a JSON object are texts, but the codecs of numeric keys want numbers: `12` becomes a
    // number, `Red` stays a text.
    const std::optional<std::int64_t> number = ParseLong(key);
    return number ? Json(*number) : Json(key);
}

} // namespace vantor
