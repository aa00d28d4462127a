#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// Finds unwanted words in what a player has typed, whatever their case and also when digits stand in for letters.
/// It never changes, so any thread may ask it.
class BadWordFilter {
public:
    /// Bytes of the text.
    struct Match {
        std::size_t start;
        std::size_t length;
    };

    /// One entry a line; "#" starts a comment. An entry matches only a whole word, so that innocent names that contain
    /// it pass, unless a star lets it run on at that end: "*word*".
    explicit BadWordFilter(std::string_view list);

    /// Every list of the "BadWords" resources. It is ready as soon as this returns.
    static const BadWordFilter& Shipped();

    /// In the order of the text, and never overlapping.
    std::vector<Match> Find(std::string_view text) const;
    bool Contains(std::string_view text) const { return !Find(text).empty(); }
    /// As they are written in the text.
    std::vector<std::string> GetAll(std::string_view text) const;

private:
    struct Entry {
        std::string word;
        bool openStart;
        bool openEnd;
    };

    std::size_t LongestAt(std::string_view text, std::string_view folded, std::size_t start) const;

    std::vector<Entry> entries;
};

} // namespace vantor
