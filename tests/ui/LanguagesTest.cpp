/*
 * Compares each translated table with the English one: the same keys, no empty text, and the same
 * placeholders and tags. The test parameter is the file's language code, which Table turns into a
 * parsed table, and Marks extracts what has to agree between two texts.
 */
#include "engine/serial/Resources.h"
#include "ui/localization/LanguageData.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace vantor {

namespace {

std::optional<LanguageData> Table(const std::string& code)
{
    return LanguageData::Parse(Resources::Read("Languages/" + code + ".csv").value_or(""), ELanguage::english);
}

/// The placeholders and tags of a text, which a translation may reorder but must keep.
std::multiset<std::string> Marks(const std::string& text)
{
    static const std::regex mark(R"(\{\d+\}|<[^>]*>)");
    // A multiset ignores order but counts repeats: {0} and {1} may swap places, while a second {0}
    // makes a difference.
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

class LanguagesTest : public testing::TestWithParam<std::string> {};

TEST_P(LanguagesTest, HasEveryEnglishKeyWithTheSamePlaceholders)
{
    const std::optional<LanguageData> english = Table("en");
    const std::optional<LanguageData> table = Table(GetParam());
    ASSERT_TRUE(english && table);

    for (const std::string& key : english->KeysList())
        EXPECT_TRUE(table->Find(key)) << key << " is missing";
    for (const std::string& key : table->KeysList()) {
        const std::string* original = english->Find(key);
        // Stops at the first extra key, because original is dereferenced below; missing keys are
        // all reported above.
        ASSERT_TRUE(original) << key << " is not in the English table";
        EXPECT_FALSE(table->Find(key)->empty()) << key;
        EXPECT_EQ(Marks(*table->Find(key)), Marks(*original)) << key;
    }
}

// A new table needs its code here, which also becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(BuiltIn, LanguagesTest,
                         testing::Values("de", "fr", "it", "ja", "ko", "br", "zh", "es", "th", "tr", "ru"),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace vantor
