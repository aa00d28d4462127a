/*
 * Checks which words a filter built from a list finds in a text.
 */
#include "platform/words/BadWordFilter.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(BadWordFilterTest, FindsListedWordsAndLetsInnocentOnesPass)
{
    // An entry matches a whole word unless a star opens that side, so "newt*" finds "Newton" but
    // not "anewt". A lone star matches nothing.
    const BadWordFilter filter("toad # a whole word\r\n*slug*\nnewt*\nжаба\n\n*");
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"Toadstool", {}},
        {"Sir TOAD99", {"TOAD"}},
        {"t04d", {"t04d"}},
        {"aSlugaslug", {"Slug", "slug"}},
        {"Newton anewt", {"Newt"}},
        {"ЖАБА", {"ЖАБА"}},
        {"Жабалка", {}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(filter.GetAll(text), words) << text;
}

} // namespace
} // namespace vantor
