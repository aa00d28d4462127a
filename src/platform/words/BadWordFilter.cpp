/*
 * Brings the listed words and the searched text to one folded form, in lower case and with
 * disguises undone, and compares them byte by byte. The constructor turns lines into entries, Find
 * walks the text and asks LongestAt at each place, and GetAll cuts the matches out of the original
 * text.
 */
#include "platform/words/BadWordFilter.h"

#include "engine/base/Strings.h"
#include "engine/serial/Resources.h"

#include <algorithm>

namespace vantor {
namespace {

// The two strings pair by position: "0" becomes "o", "4" becomes "a", "$" becomes "s". They must
// stay equally long, since an index found in the first is used in the second.
constexpr std::string_view Disguises = "013457@$";
constexpr std::string_view DisguisedLetters = "oieastas";

/// The accented Latin and the Cyrillic capitals are two bytes long, and lie 32 places before their small letters.
std::string Lowered(std::string_view character)
{
    if (character.size() != 2)
        return ToLower(character);
    // Joins the low five and six bits of a two-byte UTF-8 character. "Я", the bytes D0 AF, gives
    // 0x42F, moves to 0x44F and is written back as D1 8F, so a change of the first byte is
    // covered.
    char32_t code = (character[0] & 0x1f) << 6 | (character[1] & 0x3f);
    if ((code >= U'À' && code <= U'Þ') || (code >= U'А' && code <= U'Я'))
        code += 32;
    return {static_cast<char>(0xc0 | code >> 6), static_cast<char>(0x80 | (code & 0x3f))};
}

/// Keeps every character's length, so a place in the result is the same place in the text.
std::string Folded(std::string_view text)
{
    std::string folded;
    for (const std::string_view character : Characters(text))
        folded += Lowered(character);
    // Going byte by byte cannot damage longer characters, as all their bytes are 0x80 or above and
    // the disguises are ASCII.
    for (char& byte : folded)
        if (const std::size_t disguise = Disguises.find(byte); disguise != Disguises.npos)
            byte = DisguisedLetters[disguise];
    return folded;
}

/// Every character outside ASCII counts as a letter.
bool IsLetterAt(std::string_view text, std::size_t place)
{
    // A place past the end reads as a space, so the end of the text also ends a word.
    const unsigned char byte = place < text.size() ? text[place] : ' ';
    return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

std::string ShippedLists()
{
    std::string lists;
    // The added line break keeps a file's last entry from joining the next file's first.
    for (const std::string& file : Resources::List("BadWords"))
        lists += Resources::Read(file).value_or("") + '\n';
    return lists;
}

} // namespace

BadWordFilter::BadWordFilter(std::string_view list)
{
    for (const std::string& line : Split(list, '\n')) {
        // The comment goes before the trim, so that the stars are sought at the entry's real ends:
        // "*word # note" becomes "word", open at its start only. Lines that leave no word are
        // skipped.
        const std::string_view entry = Trim(std::string_view(line).substr(0, line.find('#')));
        if (std::string word = Folded(ReplaceAll(entry, "*", "")); !word.empty())
            entries.push_back({std::move(word), entry.starts_with('*'), entry.ends_with('*')});
    }
}

const BadWordFilter& BadWordFilter::Shipped()
{
    // Built on the first call, and only once even if several threads arrive together.
    static const BadWordFilter filter(ShippedLists());
    return filter;
}

std::size_t BadWordFilter::LongestAt(std::string_view text, std::string_view folded, std::size_t start) const
{
    // Neighbours are read from the original text, where a digit is no letter: in "7word" the entry
    // "word" still starts a word, although the 7 folds to "t".
    const bool startsWord = start == 0 || !IsLetterAt(text, start - 1);
    std::size_t longest = 0;
    for (const Entry& entry : entries)
        if (folded.substr(start).starts_with(entry.word) && (entry.openStart || startsWord) &&
            (entry.openEnd || !IsLetterAt(text, start + entry.word.size())))
            longest = std::max(longest, entry.word.size());
    return longest;
}

std::vector<BadWordFilter::Match> BadWordFilter::Find(std::string_view text) const
{
    const std::string folded = Folded(text);
    std::vector<Match> matches;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t length = LongestAt(text, folded, start);
        if (length > 0)
            matches.push_back({start, length});
        // A match is jumped over whole, so one of length 3 at place 4 continues at 7; without a
        // match the walk moves one byte.
        start += std::max<std::size_t>(length, 1);
    }
    return matches;
}

std::vector<std::string> BadWordFilter::GetAll(std::string_view text) const
{
    std::vector<std::string> words;
    for (const Match& match : Find(text))
        words.emplace_back(text.substr(match.start, match.length));
    return words;
}

} // namespace vantor
