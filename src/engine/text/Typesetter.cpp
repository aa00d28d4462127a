#include "engine/text/Typesetter.h"

#include "engine/base/Counters.h"
#include "engine/serial/Resources.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <set>

namespace vantor::Typesetter {
namespace {

constexpr float UnitsPerEm = ShapingSize * PANGO_SCALE;
constexpr std::string_view PicturePlaceholder = "\xef\xbf\xbc";

PangoLayout* CreateLayout()
{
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

} // namespace

ShapedText Shape(const std::vector<TextSpan>& spans, std::string_view font, std::optional<float> wrapWidth)
{
    static PangoLayout* const layout = CreateLayout();
    const Paragraph paragraph(spans, font);
    paragraph.PutInto(layout);
    pango_layout_set_width(layout, wrapWidth ? SaturatingCast<int>(*wrapWidth * UnitsPerEm) : -1);
    ++Counters::TextsShaped;

    ShapedText shaped;
    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        shaped.lineWidths.push_back(0);
        for (const GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next)
            AddRun(*static_cast<PangoGlyphItem*>(run->data), paragraph, shaped);
        shaped.width = std::max(shaped.width, shaped.lineWidths.back());
    }
    return shaped;
}

} // namespace vantor::Typesetter
