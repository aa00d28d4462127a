#pragma once

#include "engine/text/Typesetter.h"

/// Keeps each glyph as a white mask, drawn once for each size and stroke, so that a changing number costs no pixels.
namespace vantor::GlyphAtlas {

struct Mask {
    /// Null for a glyph without ink.
    Texture* texture = nullptr;
    Rect uv;
    /// In ems from the glyph's origin.
    Rect area;
};

/// `stroke` fattens the glyph by that many ems on every side. A new glyph's pixels come with `Finish`; one that the
/// atlas has at another size, or a stroke close to it, is shown so until its own pixels are in place, a picture or two
/// later.
const Mask& Find(const ShapedGlyph& glyph, float pixelsPerEm, float stroke);

/// Waits for the glyphs that have been found since the last call and have nothing to stand in for them, and puts
/// them on their pages with those drawn meanwhile. Before the picture that uses them goes to the device.
void Finish();

/// Waits for every glyph, also those that another stands in for. For a picture that is kept.
void FinishAll();

/// Starts afresh when the atlas has grown large. Only between pictures.
void Trim();

/// Changes whenever a mask that `Find` has handed out may have changed or gone.
std::uint64_t Generation();

} // namespace vantor::GlyphAtlas
