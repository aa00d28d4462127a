#include "engine/text/Typesetter.h"

#include "engine/base/Counters.h"
#include "engine/serial/Resources.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

namespace vantor::Typesetter {
namespace {

constexpr float UnitsPerEm = ShapingSize * PANGO_SCALE;
constexpr std::string_view PicturePlaceholder = "\xef\xbf\xbc";

/// One layout serves every shaping, on the main thread.
PangoLayout* Layout()
{
    static PangoLayout* const layout = [] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, false);

        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, UnitsPerEm);
        pango_context_set_font_description(context, font);
        pango_font_description_free(font);

        PangoLayout* layout = pango_layout_new(context);
        g_object_unref(context);
        return layout;
    }();
    return layout;
}

const std::string& FamiliesOf(std::string_view font)
{
    static const Json fonts = Resources::ReadJson("Fonts.json");
    return fonts[fonts.Has(font) ? font : "default"].AsText();
}

/// Glyphs and the atlas know fonts by their address, so none is ever let go.
PangoFont* Kept(PangoFont* font)
{
    static auto* kept = new std::set<PangoFont*>;
    if (font && kept->insert(font).second)
        g_object_ref(font);
    return font;
}

/// The spans as one text with attributes.
class Paragraph {
public:
    Paragraph(const std::vector<TextSpan>& spans, std::string_view font) : spans(spans)
    {
        Mark(pango_attr_family_new(FamiliesOf(font).c_str()), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
        for (const TextSpan& span : spans)
            Append(span);
    }

    Paragraph(const Paragraph&) = delete;
    ~Paragraph() { pango_attr_list_unref(attributes); }

    void PutInto(PangoLayout* layout) const
    {
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        pango_layout_set_attributes(layout, attributes);
    }

    const TextSpan& SpanAt(std::size_t byte) const
    {
        return spans[std::ranges::upper_bound(ends, byte) - ends.begin()];
    }

private:
    void Append(const TextSpan& span)
    {
        const std::size_t start = text.size();
        char* valid = g_utf8_make_valid(span.text.c_str(), -1);
        text += span.sprite.empty() ? valid : PicturePlaceholder;
        g_free(valid);
        ends.push_back(text.size());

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
    float& pen = shaped.lineWidths.back();
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        const TextSpan& span = paragraph.SpanAt(run.item->offset + run.glyphs->log_clusters[i]);
        const Vec2 position{pen + info.geometry.x_offset / UnitsPerEm, -info.geometry.y_offset / UnitsPerEm};
        const int line = static_cast<int>(shaped.lineWidths.size()) - 1;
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

/// A character shaped on its own, in ems.
struct Alone {
    PangoFont* font;
    PangoGlyph index;
    float offset;
    float width;
};

/// How a pair moves and widens its two glyphs, in ems.
struct Kerning {
    float firstOffset = 0;
    float firstWidth = 0;
    float secondOffset = 0;
    float secondWidth = 0;
};

constexpr Kerning NoKerning{};

/// Amounts change in every frame that a number grows, and shaping a whole text costs a tenth of a millisecond on
/// memory that the renderer has pushed out of the cache. A text of plain ASCII is therefore put together from its
/// characters, each shaped alone once, and the kerning of each pair, shaped once. That is what the whole shaping
/// gives wherever a font only kerns pairs; a pair that the font joins or changes is never put together.
class Pairs {
public:
    explicit Pairs(std::string_view font) : font(font) {}

    /// Empty where the text needs the whole shaping.
    std::optional<ShapedText> Shape(const std::vector<TextSpan>& spans, std::optional<float> wrapWidth)
    {
        std::string text;
        std::vector<const TextSpan*> spanOf;
        for (const TextSpan& span : spans) {
            if (!span.sprite.empty() || !span.font.empty() || span.scale != 1)
                return {};
            text += span.text;
            spanOf.resize(text.size(), &span);
        }
        if (text.empty() || !std::ranges::all_of(text, IsPlain))
            return {};

        ShapedText shaped;
        float pen = 0;
        float nextOffset = 0;
        float nextWidth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Alone* alone = Character(text[i]);
            const Kerning* kerning = i + 1 < text.size() ? Pair(text[i], text[i + 1]) : &NoKerning;
            if (!alone || !kerning)
                return {};
            const float offset =
                alone->offset + std::exchange(nextOffset, kerning->secondOffset) + kerning->firstOffset;
            if (alone->index != PANGO_GLYPH_EMPTY)
                shaped.glyphs.push_back(
                    {alone->font, alone->index, {}, {pen + offset, 0}, 0, 1, spanOf[i]->bold, spanOf[i]->color});
            pen += alone->width + std::exchange(nextWidth, kerning->secondWidth) + kerning->firstWidth;
        }
        if (wrapWidth && pen > *wrapWidth)
            return {};
        shaped.lineWidths = {pen};
        shaped.width = pen;
        return shaped;
    }

private:
    static constexpr char First = ' ';
    static constexpr char Last = '~';
    static constexpr std::size_t Count = Last - First + 1;

    static bool IsPlain(char character) { return character >= First && character <= Last; }
    static std::size_t Slot(char character) { return static_cast<std::size_t>(character - First); }

    /// The glyphs of a text in one line, as they come.
    std::vector<PangoGlyphInfo> Glyphs(std::string_view text, std::vector<PangoFont*>& fonts) const
    {
        PangoLayout* layout = Layout();
        const std::vector<TextSpan> spans{TextSpan{std::string(text)}};
        Paragraph(spans, font).PutInto(layout);
        pango_layout_set_width(layout, -1);
        std::vector<PangoGlyphInfo> glyphs;
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        for (const GSList* run = line ? line->runs : nullptr; run; run = run->next) {
            const auto& item = *static_cast<PangoGlyphItem*>(run->data);
            for (int i = 0; i < item.glyphs->num_glyphs; ++i) {
                glyphs.push_back(item.glyphs->glyphs[i]);
                fonts.push_back(item.item->analysis.font);
            }
        }
        return glyphs;
    }

    const Alone* Character(char character)
    {
        std::optional<std::optional<Alone>>& slot = characters[Slot(character)];
        if (!slot) {
            std::vector<PangoFont*> fonts;
            const std::vector<PangoGlyphInfo> glyphs = Glyphs(std::string_view(&character, 1), fonts);
            slot.emplace();
            if (glyphs.size() == 1 && !(glyphs[0].glyph & PANGO_GLYPH_UNKNOWN_FLAG) && glyphs[0].geometry.y_offset == 0)
                *slot = Alone{Kept(fonts[0]), glyphs[0].glyph, glyphs[0].geometry.x_offset / UnitsPerEm,
                              glyphs[0].geometry.width / UnitsPerEm};
        }
        return *slot ? &**slot : nullptr;
    }

    const Kerning* Pair(char first, char second)
    {
        auto [found, isNew] = pairs.try_emplace(static_cast<std::uint16_t>(Slot(first) * Count + Slot(second)));
        if (isNew) {
            const Alone* one = Character(first);
            const Alone* other = Character(second);
            std::vector<PangoFont*> fonts;
            const std::vector<PangoGlyphInfo> glyphs = Glyphs(std::string{first, second}, fonts);
            const auto same = [&](std::size_t i, const Alone& alone) {
                return glyphs[i].glyph == alone.index && fonts[i] == alone.font && glyphs[i].geometry.y_offset == 0;
            };
            if (one && other && glyphs.size() == 2 && same(0, *one) && same(1, *other))
                found->second = Kerning{glyphs[0].geometry.x_offset / UnitsPerEm - one->offset,
                                        glyphs[0].geometry.width / UnitsPerEm - one->width,
                                        glyphs[1].geometry.x_offset / UnitsPerEm - other->offset,
                                        glyphs[1].geometry.width / UnitsPerEm - other->width};
        }
        return found->second ? &*found->second : nullptr;
    }

    std::string font;
    std::array<std::optional<std::optional<Alone>>, Count> characters;
    std::unordered_map<std::uint16_t, std::optional<Kerning>> pairs;
};

} // namespace

ShapedText Shape(const std::vector<TextSpan>& spans, std::string_view font, std::optional<float> wrapWidth)
{
    static auto* const pairsOfFonts = new std::unordered_map<std::string, Pairs>;
    ++Counters::TextsShaped;
    Pairs& pairs = pairsOfFonts->try_emplace(std::string(font), font).first->second;
    if (std::optional<ShapedText> shaped = pairs.Shape(spans, wrapWidth))
        return std::move(*shaped);
    return ShapeWithPango(spans, font, wrapWidth);
}

} // namespace vantor::Typesetter
