#pragma once

#include <string>
#include <string_view>

/// A few values that belong to the device rather than to the player. Each change is written at once.
namespace vantor::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void Set(std::string_view key, int value);
void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);

} // namespace vantor::Preferences
