/*
 * Tests a player's name against the length and word rules, and marks the words that fail, both
 * with the same shipped filter.
 */
#include "vips/character/NameRule.h"

#include "engine/base/Strings.h"
#include "engine/text/RichText.h"
#include "platform/words/BadWordFilter.h"

namespace vantor {

bool CheckNameViability(std::string_view name)
{
    return !name.empty() && Utf16Length(name) <= LongestName && !BadWordFilter::Shipped().Contains(name);
}

std::string MarkBadWords(std::string_view name)
{
    std::string marked;
    std::size_t done = 0;
    for (const BadWordFilter::Match& word : BadWordFilter::Shipped().Find(name)) {
        // Escaping each piece apart from the added tags keeps typed tags as plain text.
        marked += EscapeRichText(name.substr(done, word.start - done));
        marked += "<b><color=red>" + EscapeRichText(name.substr(word.start, word.length)) + "</color></b>";
        done = word.start + word.length;
    }
    return marked + EscapeRichText(name.substr(done));
}

} // namespace vantor
