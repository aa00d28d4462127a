/*
 * Splits tagged text into spans that each carry a complete style. The parser cuts the text into
 * pieces, each a possible tag or a stretch up to the next angle bracket, and a piece that Apply
 * does not accept is written out as text. Open styles form a stack whose top is copied into every
 * new span. Escaping and plain text build on the same rules.
 */
#include "engine/text/RichText.h"

#include "engine/base/Palette.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr std::string_view NoParseEnd = "</noparse>";

/// The value after a tag's first equals sign.
std::string ValueOf(std::string_view tag)
{
    // Without an equals sign the start lands on the tag's end and the value is empty. The tag must
    // not be empty, which Parse ensures.
    const std::string_view rest = Trim(tag.substr(std::min(tag.find('='), tag.size() - 1) + 1));
    const bool quoted = rest.starts_with('"');
    // A missing closing quote or space makes the length huge, and substr then stops at the end.
    return std::string(rest.substr(quoted, rest.find(quoted ? '"' : ' ', quoted) - quoted));
}

class Parser {
public:
    std::vector<TextSpan> Parse(std::string_view text)
    {
        for (rest = text; !rest.empty();) {
            // A second opening bracket before the closing one means that the first was plain text,
            // as in `1 < 2 <b>`.
            const std::size_t close = rest.starts_with('<') ? rest.find_first_of("<>", 1) : rest.npos;
            const bool tag = close != rest.npos && close > 1 && rest[close] == '>';
            const std::string_view piece = Take(tag ? close + 1 : rest.find('<', 1));
            if (!tag || !Apply(piece.substr(1, close - 1)))
                Write(piece);
        }
        return std::move(spans);
    }

private:
    std::string_view Take(std::size_t length)
    {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    }

    void Write(std::string_view text) { spans.emplace_back(styles.back()).text = text; }
    // The new style starts as a copy of the current one, so nested tags add to each other.
    TextSpan& Open() { return styles.emplace_back(TextSpan(styles.back())); }

    bool Apply(std::string_view tag)
    {
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        const std::string value = ValueOf(tag);
        if (name == "/color" || name == "/b" || name == "/font" || name == "/size") {
            // Any closing tag drops the innermost style, whichever tag opened it. The base style
            // stays, so surplus closing tags do no harm to `styles.back()`.
            styles.resize(std::max<std::size_t>(styles.size() - 1, 1));
        } else if (name == "color" && ParseColor(value)) {
            Open().color = ParseColor(value);
        } else if (name == "b") {
            Open().bold = true;
        } else if (name == "font") {
            Open().font = value;
        } else if (name == "size" && value.ends_with('%')) {
            // `150%` gives 1.5 and `900%` is held at 4; a number that cannot be read counts as
            // 100.
            Open().scale = std::clamp(ParseFloat(ReplaceAll(value, "%", "")).value_or(100) / 100, 0.25f, 4.f);
        } else if (name == "sprite") {
            spans.emplace_back(styles.back()).sprite = value;
        } else if (name == "br") {
            Write("\n");
        } else if (name == "noparse") {
            // Parse has already taken the opening tag, so this takes text up to the end mark, or
            // all that is left when there is none.
            Write(Take(rest.find(NoParseEnd)));
            Take(NoParseEnd.size());
        } else {
            return false;
        }
        return true;
    }

    std::string_view rest;
    std::vector<TextSpan> styles{1};
    std::vector<TextSpan> spans;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text)
{
    return Parser().Parse(text);
}

std::string EscapeRichText(std::string_view text)
{
    // Each bracket is wrapped by itself, so an end mark that was typed is broken up too.
    return ReplaceAll(text, "<", "<noparse><</noparse>");
}

std::string PlainText(std::string_view richText)
{
    std::string plain;
    for (const TextSpan& span : ParseRichText(richText))
        plain += span.text;
    return plain;
}

} // namespace vantor
