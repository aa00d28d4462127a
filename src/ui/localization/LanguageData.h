#pragma once

#include "ui/ELanguage.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// One language's texts. Of two rows with the same key, the first counts.
class LanguageData {
public:
    /// Nothing for a text without the header "Key;Value", or one that is faulty, which is logged.
    static std::optional<LanguageData> Parse(std::string_view text, ELanguage language);

    ELanguage Language = ELanguage::english;

    /// Null when there is no such row.
    const std::string* Find(std::string_view key) const;
    void Add(std::string key, std::string value);
    const std::vector<std::string>& KeysList() const { return keys; }

private:
    std::vector<std::string> keys;
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace vantor
