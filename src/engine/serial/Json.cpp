/*
 * Holds JSON values and converts them to and from text. `Parse` lets the nlohmann parser send
 * events to a `Builder`, which assembles the value on a stack of open containers; `Dump` and
 * `DumpIndented` walk the value recursively through `Write`. The accessors check the kind through
 * `Expect`, and the ones that change a container go through `Become`, which turns null into the
 * container asked for. A value stores its content in the member that fits its kind and leaves the
 * others at their defaults, which comparison relies on.
 */
#include "engine/serial/Json.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

using EKind = Json::EKind;

const char* Describe(EKind kind)
{
    // Indexed by `EKind`, so the order must match the enum.
    constexpr const char* names[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "an object"};
    return names[static_cast<int>(kind)];
}

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // A number with the top bit set does not fit a signed 64-bit integer: 9223372036854775808
    // becomes a real.
    bool number_unsigned(std::uint64_t value) override { return value >> 63 ? Put(double(value)) : Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        // The member waits as null until the next `Put` fills it. A repeated key is added again,
        // and `Find` then returns the first.
        open.back().Members().emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string message = error.what();
        // Drops the library's bracketed tag and keeps the position and reason. Throwing here ends
        // the parse, so `Parse` has no result to check.
        throw JsonError(message.substr(message.find("] ") + 2));
    }

private:
    // Writing, comparing and destroying values are recursive, so this bounds their depth for
    // parsed text. Level 128 is accepted, level 129 throws.
    static constexpr std::size_t DeepestNesting = 128;

    bool Put(Json value)
    {
        // Without an open container this is the outermost value. Otherwise it goes to the
        // innermost one: at the end of an array, or into the member that `key` has just added.
        if (open.empty())
            result = std::move(value);
        else if (open.back().IsArray())
            open.back().Add(std::move(value));
        else
            open.back().Members().back().second = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        if (open.size() == DeepestNesting)
            throw JsonError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // Taken off the stack before `Put`, which must find the parent on top. For `{"a":[1]}` the
        // array collects 1, leaves the stack and becomes the value of `a`; then the object leaves
        // and becomes `result`.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    // The unfinished containers, innermost last.
    std::vector<Json> open;
};

std::string Quoted(const std::string& text)
{
    // Invalid UTF-8 is replaced instead of making the library throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// `margin` is the line break and indentation of the current depth; it is empty for one-line output.
void Write(const Json& value, const std::string& margin, std::string& out)
{
    const std::string inner = margin.empty() ? "" : margin + "  ";
    const auto writeList = [&](char opening, const auto& entries, char closing, const auto& writeEntry) {
        out += opening;
        for (const auto& entry : entries) {
            // The first entry is known by its address, so the loop must go by reference. With a
            // margin of one line break, `[1,2]` puts each number on its own line, indented by two
            // spaces, and the closing bracket on a line of its own.
            out.append(&entry == entries.data() ? "" : ",").append(inner);
            writeEntry(entry);
        }
        // An empty container stays `[]` or `{}` even in indented output.
        out.append(entries.empty() ? "" : margin) += closing;
    };

    switch (value.Kind()) {
    case EKind::Null: out += "null"; break;
    case EKind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case EKind::Integer: out += std::to_string(value.AsLong()); break;
    // JSON has no infinity or NaN, so these are written as null.
    case EKind::Real: out += std::isfinite(value.AsDouble()) ? fmt::format("{}", value.AsDouble()) : "null"; break;
    case EKind::Text: out += Quoted(value.AsText()); break;
    case EKind::Array: writeList('[', value.Items(), ']', [&](const Json& item) { Write(item, inner, out); }); break;
    case EKind::Object:
        writeList('{', value.Members(), '}', [&](const Json::Member& member) {
            out.append(Quoted(member.first)).append(margin.empty() ? ":" : ": ");
            Write(member.second, inner, out);
        });
    }
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(EKind kind, std::int64_t integer) : kind(kind), integer(integer) {}
// A boolean is kept as 0 or 1 in `integer`.
Json::Json(bool value) : Json(EKind::Bool, value) {}
// Goes through text so that 0.1f is stored as 0.1; widening it directly would give 0.10000000149.
// If the text cannot be parsed, the widened value is used.
Json::Json(float value) : Json(ParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : kind(EKind::Real), real(value) {}
Json::Json(std::string value) : kind(EKind::Text), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a literal would convert to `bool`. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
// The source keeps its kind, though its text and containers have been moved out.
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the source by value makes it safe to assign a value's own child to it.
Json& Json::operator=(Json other) noexcept
{
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    // The old contents end up in `other` and are destroyed with it.
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json Json::Array(std::vector<Json> items)
{
    Json array;
    // `Items()` turns the null value into an array, even when the list is empty.
    array.Items() = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object;
    object.Members() = members;
    return object;
}

Json Json::Parse(std::string_view text)
{
    Builder builder;
    // The last two arguments refuse text after the value and skip comments.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.result);
}

std::string Json::Dump() const
{
    std::string out;
    Write(*this, "", out);
    return out;
}

std::string Json::DumpIndented() const
{
    std::string out;
    Write(*this, "\n", out);
    return out;
}

void Json::Expect(EKind expected) const
{
    if (kind != expected)
        throw JsonError(fmt::format("expected {}, found {}", Describe(expected), Describe(kind)));
}

void Json::Become(EKind container)
{
    // Only null changes its kind; any other mismatch throws, so existing content is never
    // discarded.
    if (IsNull())
        kind = container;
    Expect(container);
}

bool Json::AsBool() const
{
    Expect(EKind::Bool);
    return integer != 0;
}

int Json::AsInt() const
{
    // Going through `AsLong` lets 3.0 pass as 3.
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value))
        throw JsonError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const
{
    // The limit lies below 2^63, about 9.22e18, so the cast cannot overflow. NaN and infinity fail
    // the tests, and 2.5 goes on to `Expect`, which throws.
    if (kind == EKind::Real && real == std::trunc(real) && std::abs(real) < 9e18)
        return static_cast<std::int64_t>(real);
    Expect(EKind::Integer);
    return integer;
}

float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    // Integers beyond 2^53 may lose their last digits.
    if (kind == EKind::Integer)
        return static_cast<double>(integer);
    Expect(EKind::Real);
    return real;
}

const std::string& Json::AsText() const
{
    Expect(EKind::Text);
    return text;
}

const std::vector<Json>& Json::Items() const
{
    // Null returns its own empty list and stays null.
    if (!IsNull())
        Expect(EKind::Array);
    return items;
}

std::vector<Json>& Json::Items()
{
    // Even a call that only looks turns a null value into an array when the value is not const.
    Become(EKind::Array);
    return items;
}

const std::vector<Json::Member>& Json::Members() const
{
    if (!IsNull())
        Expect(EKind::Object);
    return members;
}

std::vector<Json::Member>& Json::Members()
{
    Become(EKind::Object);
    return members;
}

const Json* Json::Find(std::string_view key) const
{
    // Does not check the kind: a value that is no object has no members and finds nothing. The
    // pointer holds until members are added or removed.
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const
{
    // One shared null for every miss, so lookups can be chained, as in `json["a"]["b"]`. A stored
    // null looks the same as a missing key; `Has` tells them apart.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Slot(std::string_view key)
{
    // `Members()` must come first: it makes null an object and throws for other kinds. Adding
    // another member can invalidate the returned reference.
    const auto found = std::ranges::find(Members(), key, &Member::first);
    return found == members.end() ? members.emplace_back(key, nullptr).second : found->second;
}

void Json::Erase(std::string_view key)
{
    // Removes every member with that key, and does nothing to a value that is no object.
    std::erase_if(members, [key](const Member& member) { return member.first == key; });
}

void Json::Add(Json item)
{
    Items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const
{
    // Lets 3 equal 3.0; any other difference in kind means unequal.
    if (kind != other.kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    const auto otherHas = [&](const Member& member) {
        return other.Has(member.first) && other[member.first] == member.second;
    };
    // The sizes must match as well, because `{"a":1}` would otherwise equal `{"a":1,"b":2}`: every
    // member on the left is found on the right.
    return integer == other.integer && real == other.real && text == other.text && items == other.items &&
           members.size() == other.members.size() && std::ranges::all_of(members, otherHas);
}

} // namespace vantor
