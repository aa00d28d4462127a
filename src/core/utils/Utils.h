#pragma once

#include "engine/serial/Codec.h"

namespace vantor {

/// Single values and lists as JSON text. Malformed text throws `JsonError`.
namespace Utils {

template <class T>
std::string Serialize(const T& value)
{
    return ToJson(value, {.enumsAsNumbers = true}).Dump();
}

template <class T>
T Deserialize(std::string_view text)
{
    return FromJson<T>(Json::Parse(text));
}

template <class T>
std::vector<std::string> SerializeArray(const std::vector<T>& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const T& value : values)
        texts.push_back(Serialize(value));
    return texts;
}

template <class T>
std::vector<T> DeserializeArray(const std::vector<std::string>& texts)
{
    std::vector<T> values;
    values.reserve(texts.size());
    for (const std::string& text : texts)
        values.push_back(Deserialize<T>(text));
    return values;
}

} // namespace Utils

namespace CloneExtension {

/// A copy that shares nothing with the original.
template <class T>
T Clone(const T& original)
{
    return FromJson<T>(ToJson(original));
}

} // namespace CloneExtension
} // namespace vantor
