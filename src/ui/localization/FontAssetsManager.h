#pragma once

#include "engine/base/Palette.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "engine/serial/Record.h"
#include "ui/ELanguage.h"

namespace vantor {

VANTOR_ENUM(EFontType, Regular, SemiBold, Light);
VANTOR_ENUM(EFontMaterialType, Default, BlackOutline, BrownOutline, Shadow, ShadowForPurpleBachground,
            ShadowForYellowBachground);

/// The outline and shadow of a text. The default material leaves a text as its template styles it.
struct FontMaterial {
    EFontMaterialType materialType = EFontMaterialType::Default;
    float outline = 0;
    Color color = Palette::Ink;
    Vec2 shadow;
    VANTOR_FIELDS(materialType, outline, color, shadow)
};

struct FontAsset {
    EFontType FontType = EFontType::Regular;
    /// A name in the resource "Fonts.json".
    std::string fontAsset;
    std::vector<FontMaterial> fontMaterials;
    VANTOR_FIELDS(FontType, fontAsset, fontMaterials)
};

struct ChosenFont {
    std::string fontAsset;
    FontMaterial material;
};

/// Knows the fonts of each script. A weight that a script lacks is the regular Chinese font, which covers the most.
class FontAssetsManager final : public Component, public SceneInstance<FontAssetsManager> {
public:
    ChosenFont GetFontAssetForCurrentLanguage(EFontType fontType, EFontMaterialType materialType) const;
    ChosenFont GetFontAssetForChosenLanguage(ELanguage language, EFontType fontType,
                                             EFontMaterialType materialType) const;

    void Expose(Bindings& bindings) override;

private:
    using Fonts = std::vector<FontAsset>;

    const Fonts& FontsOf(ELanguage language) const;

    Fonts EnglishFontAssets, RussianFontAssets, ThaiFontAssets, ChineseFontAssets, KoreanFontAssets, JapanFontAssets;
};

} // namespace vantor
