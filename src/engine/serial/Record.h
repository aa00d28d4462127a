#pragma once

/// Lists a record's fields, once. The list drives JSON, saves, cloud records, CSV, deep copies and templates;
/// include "engine/serial/Codec.h" where it is put to use.
///
///     struct Price {
///         std::string Amount;
///         ECurrency Currency = ECurrency::SC;
///         VANTOR_FIELDS(Amount, Currency)
///     };
#define VANTOR_FIELDS(...)                                                                                             \
    template <class List>                                                                                              \
    void ListFields(List& fieldList)                                                                                   \
    {                                                                                                                  \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

/// The same for a record that adds fields to those of its base.
#define VANTOR_FIELDS_AFTER(Base, ...)                                                                                 \
    template <class List>                                                                                              \
    void ListFields(List& fieldList)                                                                                   \
    {                                                                                                                  \
        Base::ListFields(fieldList);                                                                                   \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }
