/*
 * Shapes styled spans into glyphs with positions and line widths in ems. Shape first tries Pairs,
 * which assembles plain one-line text from characters and kerning learnt before, and falls back to
 * ShapeWithPango when that gives nothing. Both put their text into one shared PangoLayout and set
 * its text, attributes and width anew each time, so neither depends on what the other left there.
 * The font table is read at first use, so the resources have to be mounted before any text is
 * shaped.
 */
#include "engine/text/Typesetter.h"

#include "engine/base/Counters.h"
#include "engine/serial/Resources.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <unordered_map>

namespace vantor::Typesetter {
namespace {

// Dividing Pango's units by this gives ems.
constexpr float UnitsPerEm = ShapingSize * PANGO_SCALE;
constexpr std::string_view PicturePlaceholder = "\xef\xbf\xbc";

/// One layout serves every shaping, on the main thread.
PangoLayout* Layout()
{
    static PangoLayout* const layout = [] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding would fit advances to the pixels of the shaping size. Without them
        // widths grow in proportion, and a shape in ems holds at every size it is shown at.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);

        PangoFontDescription* font = pango_font_description_new();
        // All text is shaped in this weight. A span's `bold` changes no advance; it only thickens
        // the stroke with which Text asks for the masks.
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        // An absolute size is in device units, so the resolution of the font map does not come
        // into it.
        pango_font_description_set_absolute_size(font, UnitsPerEm);
        pango_context_set_font_description(context, font);
        pango_font_description_free(font);

        PangoLayout* layout = pango_layout_new(context);
        // The layout holds its own reference to the context.
        g_object_unref(context);
        return layout;
    }();
    return layout;
}

const std::string& FamiliesOf(std::string_view font)
{
    // Read once and kept. If reading throws, the static stays uninitialised and the next call
    // tries again.
    static const Json fonts = Resources::ReadJson("Fonts.json");
    return fonts[fonts.Has(font) ? font : "default"].AsText();
}

/// Glyphs and the atlas know fonts by their address, so none is ever let go.
PangoFont* Kept(PangoFont* font)
{
    // The set is allocated and never deleted, so the fonts stay valid even while other statics are
    // destroyed at exit.
    static auto* kept = new std::set<PangoFont*>;
    // Only the first insertion takes a reference, so repeated use of a font does not pile them up.
    if (font && kept->insert(font).second)
        g_object_ref(font);
    return font;
}

/// The spans as one text with attributes.
class Paragraph {
public:
    // The spans are held by reference and must outlive the paragraph, since SpanAt returns one of
    // them.
    Paragraph(const std::vector<TextSpan>& spans, std::string_view font) : spans(spans)
    {
        // This goes in first: Pango puts an attribute behind others with the same start, so the
        // font of a span at byte 0 overrides it.
        Mark(pango_attr_family_new(FamiliesOf(font).c_str()), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
        for (const TextSpan& span : spans)
            Append(span);
    }

    Paragraph(const Paragraph&) = delete;
    // This gives up only the paragraph's own reference; a layout that was given the list holds
    // another.
    ~Paragraph() { pango_attr_list_unref(attributes); }

    void PutInto(PangoLayout* layout) const
    {
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        pango_layout_set_attributes(layout, attributes);
    }

    const TextSpan& SpanAt(std::size_t byte) const
    {
        // Finds the first span that ends after the byte. With ends 3, 3 and 8, byte 3 belongs to
        // the third span and the empty second one is skipped. The byte must lie within the text.
        return spans[std::ranges::upper_bound(ends, byte) - ends.begin()];
    }

private:
    void Append(const TextSpan& span)
    {
        const std::size_t start = text.size();
        // Pango needs valid UTF-8. Replacing bad bytes can change the length, so the ends are
        // taken from the joined text and not from the span.
        char* valid = g_utf8_make_valid(span.text.c_str(), -1);
        text += span.sprite.empty() ? valid : PicturePlaceholder;
        g_free(valid);
        ends.push_back(text.size());

        // Reserves the picture's width plus 0.08 em, scaled with the span. The height is only
        // nominal, as Text spaces lines by its own constants.
        const PangoRectangle box{0, 0, static_cast<int>((SpriteEms + 0.08f) * span.scale * UnitsPerEm), 1};
        if (!span.sprite.empty())
            Mark(pango_attr_shape_new(&box, &box), start, text.size());
        if (!span.font.empty())
            Mark(pango_attr_family_new(FamiliesOf(span.font).c_str()), start, text.size());
        if (span.scale != 1)
            Mark(pango_attr_scale_new(span.scale), start, text.size());
    }

    void Mark(PangoAttribute* attribute, std::size_t start, std::size_t end)
    {
        // Offsets are in bytes, as Pango counts them, not in characters.
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(attributes, attribute);
    }

    const std::vector<TextSpan>& spans;
    std::string text;
    std::vector<std::size_t> ends;
    PangoAttrList* attributes = pango_attr_list_new();
};

void AddRun(const PangoGlyphItem& run, const Paragraph& paragraph, ShapedText& shaped)
{
    // The pen is the line's width so far, so the width is complete once the last run has been
    // added.
    float& pen = shaped.lineWidths.back();
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        // A cluster's offset counts from the start of its item, so the item's own offset is added
        // to get the byte in the whole text.
        const TextSpan& span = paragraph.SpanAt(run.item->offset + run.glyphs->log_clusters[i]);
        // Pango's y points down and is turned round here. It is measured from the line's own
        // baseline; Text adds the distance between lines.
        const Vec2 position{pen + info.geometry.x_offset / UnitsPerEm, -info.geometry.y_offset / UnitsPerEm};
        const int line = static_cast<int>(shaped.lineWidths.size()) - 1;
        // The pen moves on for blank and missing glyphs too, so what follows keeps its place.
        pen += info.geometry.width / UnitsPerEm;

        if (!span.sprite.empty())
            shaped.glyphs.push_back({nullptr, 0, Sprite::Named("icons/" + span.sprite), position, line, span.scale});
        else if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
            shaped.hasMissingGlyphs = true;
        else if (info.glyph != PANGO_GLYPH_EMPTY)
            shaped.glyphs.push_back(
                {Kept(run.item->analysis.font), info.glyph, {}, position, line, 1, span.bold, span.color});
    }
}

ShapedText ShapeWithPango(const std::vector<TextSpan>& spans, std::string_view font, std::optional<float> wrapWidth)
{
    PangoLayout* layout = Layout();
    const Paragraph paragraph(spans, font);
    paragraph.PutInto(layout);
    // A width of -1 turns wrapping off. The cast saturates because a very wide limit in ems can
    // exceed an int in Pango's units.
    pango_layout_set_width(layout, wrapWidth ? SaturatingCast<int>(*wrapWidth * UnitsPerEm) : -1);

    ShapedText shaped;
    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        shaped.lineWidths.push_back(0);
        for (const GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next)
            AddRun(*static_cast<PangoGlyphItem*>(run->data), paragraph, shaped);
        shaped.width = std::max(shaped.width, shaped.lineWidths.back());
    }
    return shaped;
}

/// Where a glyph stands from its pen, and how far it moves the pen, in the units of the shaping.
struct Placement {
    int offset = 0;
    int width = 0;

    // Adding applies a kerning to a character, and subtracting obtains it from a pair. If a glyph
    // is 700 wide alone and 650 in a pair, the difference is -50.
    Placement operator+(const Placement& other) const { return {offset + other.offset, width + other.width}; }
    Placement operator-(const Placement& other) const { return {offset - other.offset, width - other.width}; }
};

/// A character shaped on its own.
struct Alone {
    PangoFont* font;
    PangoGlyph index;
    Placement placement;
};

/// How a pair moves and widens its two glyphs.
struct Kerning {
    Placement first;
    Placement second;
};

/// Amounts change in every frame that a number grows, and shaping a whole text costs a tenth of a millisecond on
/// memory that the renderer has pushed out of the cache. A text of plain ASCII is therefore put together from its
/// characters, each shaped alone, and the kerning of each pair. That is what the whole shaping gives wherever a font
/// only kerns pairs; a pair that the font joins or changes is never put together.
class Pairs {
public:
    explicit Pairs(std::string_view font) : font(font) {}

    /// Empty where the text needs the whole shaping.
    std::optional<ShapedText> Shape(const std::vector<TextSpan>& spans, std::optional<float> wrapWidth)
    {
        std::string text;
        std::vector<const TextSpan*> spanOf;
        for (const TextSpan& span : spans) {
            // Pairs are learnt for one font at one scale, so a span with its own font, scale or
            // picture needs Pango.
            if (!span.sprite.empty() || !span.font.empty() || span.scale != 1)
                return {};
            text += span.text;
            // Only the bytes just added get this span, as resizing leaves the earlier ones alone.
            spanOf.resize(text.size(), &span);
        }
        if (!std::ranges::all_of(text, IsPlain))
            return {};
        // After this, each character and each neighbouring pair of the text has an entry, even if
        // an empty one, which the lookups below rely on.
        Learn(text);

        ShapedText shaped;
        float pen = 0;
        // Starts as zero, since nothing stands before the first character.
        Kerning before;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::optional<Alone>& alone = *characters[Slot(text[i])];
            const std::optional<Kerning>& after = i + 1 < text.size() ? pairs.at(Key(text[i], text[i + 1])) : Unkerned;
            if (!alone || !after)
                return {};
            // A glyph is the second of one pair and the first of the next, so both kernings apply
            // to it. In `AVA` the V takes the second part of `AV` and the first part of `VA`.
            const Placement placement = alone->placement + before.second + after->first;
            if (alone->index != PANGO_GLYPH_EMPTY)
                shaped.glyphs.push_back({alone->font,
                                         alone->index,
                                         {},
                                         {pen + placement.offset / UnitsPerEm, 0},
                                         0,
                                         1,
                                         spanOf[i]->bold,
                                         spanOf[i]->color});
            pen += placement.width / UnitsPerEm;
            before = *after;
        }
        // Text that has to be broken goes to Pango, so what is returned here always has one line.
        if (wrapWidth && pen > *wrapWidth)
            return {};
        shaped.lineWidths = {pen};
        shaped.width = pen;
        return shaped;
    }

private:
    static constexpr char First = ' ';
    static constexpr char Last = '~';
    static constexpr std::string_view Neighbours = "0123456789 ";
    /// What follows the last character.
    static inline const std::optional<Kerning> Unkerned = Kerning{};

    static bool IsPlain(char character) { return character >= First && character <= Last; }
    // Valid only for characters that pass IsPlain; others would fall outside the array.
    static std::size_t Slot(char character) { return static_cast<std::size_t>(character - First); }
    static std::uint16_t Key(char first, char second)
    {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(first) << 8 | static_cast<unsigned char>(second));
    }

    /// Shapes in one go what the text has that is not known yet, each character and pair on a line of its own so
    /// that none kerns with another. In an amount, digits and spaces stand beside every other character, so a
    /// character comes with its pairs with them.
    void Learn(std::string_view text)
    {
        std::vector<std::string> lines;
        const auto wantPair = [&](char first, char second) {
            // The pair is entered empty before it is shaped, so a repeated one is asked for once.
            if (pairs.try_emplace(Key(first, second)).second)
                lines.push_back({first, second});
        };
        std::string fresh;
        // The first call learns the 11 neighbours and their 121 ordered pairs; a new letter then
        // brings itself and 22 pairs, so 23 lines.
        const std::string seen = std::string(Neighbours).append(text);
        for (const char one : seen)
            if (!characters[Slot(one)]) {
                // Marks the character as asked for. The inner optional stays empty unless it turns
                // out to be one plain glyph.
                characters[Slot(one)].emplace();
                lines.emplace_back(1, one);
                fresh += one;
            }
        for (const char one : fresh)
            for (const char neighbour : Neighbours) {
                wantPair(one, neighbour);
                wantPair(neighbour, one);
            }
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            wantPair(text[i], text[i + 1]);
        if (lines.empty())
            return;

        // The texts are joined by line breaks, so line i of the layout answers for `lines[i]`.
        std::string joined = lines.front();
        for (const std::string& line : std::span(lines).subspan(1))
            joined.append(1, '\n').append(line);
        const std::vector<std::vector<Shaped>> shapes = ShapeLines(joined);
        // Characters are stored before pairs, because KerningOf measures a pair against them.
        for (std::size_t i = 0; i < lines.size() && i < shapes.size(); ++i)
            if (lines[i].size() == 1 && shapes[i].size() == 1 && shapes[i][0].IsPlain())
                *characters[Slot(lines[i][0])] = shapes[i][0].alone;
        for (std::size_t i = 0; i < lines.size() && i < shapes.size(); ++i)
            if (lines[i].size() == 2)
                pairs[Key(lines[i][0], lines[i][1])] = KerningOf(lines[i], shapes[i]);
    }

    /// A glyph as it came out of a line.
    struct Shaped {
        Alone alone;
        bool unknown;
        // Placement has no vertical part, so a glyph off the baseline cannot be put together from
        // it.
        bool raised;

        bool IsPlain() const { return !unknown && !raised; }
    };

    std::vector<std::vector<Shaped>> ShapeLines(const std::string& text) const
    {
        PangoLayout* layout = Layout();
        const std::vector<TextSpan> spans{TextSpan{text}};
        Paragraph(spans, font).PutInto(layout);
        // Without a width no line wraps, which would shift the lines against their texts.
        pango_layout_set_width(layout, -1);
        std::vector<std::vector<Shaped>> lines;
        for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
            std::vector<Shaped>& glyphs = lines.emplace_back();
            for (const GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
                const auto& item = *static_cast<PangoGlyphItem*>(run->data);
                for (const PangoGlyphInfo& info : std::span(item.glyphs->glyphs, item.glyphs->num_glyphs))
                    glyphs.push_back(
                        {{Kept(item.item->analysis.font), info.glyph, {info.geometry.x_offset, info.geometry.width}},
                         (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0,
                         info.geometry.y_offset != 0});
            }
        }
        return lines;
    }

    /// How the pair's two glyphs differ from the characters alone, if they are those glyphs.
    std::optional<Kerning> KerningOf(std::string_view pair, const std::vector<Shaped>& glyphs) const
    {
        // Gives an empty optional both for a character never asked for and for one that is not
        // plain.
        const std::optional<Alone> first = characters[Slot(pair[0])].value_or(std::nullopt);
        const std::optional<Alone> second = characters[Slot(pair[1])].value_or(std::nullopt);
        const auto same = [](const Shaped& glyph, const Alone& alone) {
            return glyph.IsPlain() && glyph.alone.index == alone.index && glyph.alone.font == alone.font;
        };
        // A ligature gives one glyph instead of two, and a contextual form another index. Either
        // leaves the pair empty, and texts that contain it go to Pango.
        if (!first || !second || glyphs.size() != 2 || !same(glyphs[0], *first) || !same(glyphs[1], *second))
            return {};
        return Kerning{glyphs[0].alone.placement - first->placement, glyphs[1].alone.placement - second->placement};
    }

    std::string font;
    // The outer optional tells whether a character was asked for, the inner one whether it can be
    // used alone.
    std::array<std::optional<std::optional<Alone>>, Last - First + 1> characters;
    // An empty value is a pair that was shaped and cannot be assembled; a missing key is one not
    // yet learnt.
    std::unordered_map<std::uint16_t, std::optional<Kerning>> pairs;
};

} // namespace

ShapedText Shape(const std::vector<TextSpan>& spans, std::string_view font, std::optional<float> wrapWidth)
{
    // Font names with the same families share what has been learnt of them.
    static auto* const pairsOfFamilies = new std::unordered_map<std::string, Pairs>;
    ++Counters::TextsShaped;
    // Kept by the list of families, not by name, and never deleted. The map hands out references
    // that stay valid as it grows.
    Pairs& pairs = pairsOfFamilies->try_emplace(FamiliesOf(font), font).first->second;
    if (std::optional<ShapedText> shaped = pairs.Shape(spans, wrapWidth))
        return std::move(*shaped);
    return ShapeWithPango(spans, font, wrapWidth);
}

} // namespace vantor::Typesetter
