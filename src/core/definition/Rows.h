#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor {

/// The first row whose field has this value, else null.
template <class Row, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field Row::*field, const Value& value)
{
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

/// One field of a row that may be missing.
template <class Row, class Field>
Field FieldOr(const Row* row, Field Row::*field, const std::type_identity_t<Field>& fallback)
{
    return row ? row->*field : fallback;
}

[[noreturn]] inline void ThrowUndefined(const std::string& what)
{
    throw std::out_of_range("The definition has no " + what);
}

template <class Row>
const std::vector<Row>& NonEmpty(const std::vector<Row>& rows, const char* what)
{
    if (rows.empty())
        ThrowUndefined(what);
    return rows;
}

} // namespace vantor
