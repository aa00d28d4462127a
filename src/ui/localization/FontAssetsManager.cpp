/*
 * Chooses a font and its material for a language in two searches: first the language's list by
 * font type, then that font's materials by material type. Each search has its own fallback, so a
 * missing material does not cost the caller the font.
 */
#include "ui/localization/FontAssetsManager.h"

#include "engine/scene/Bindings.h"
#include "ui/localization/LocalizationManager.h"

namespace vantor {

namespace {

// The field to compare is passed as a member pointer, so one search serves fonts and materials.
// Among duplicates the first wins, and the result points into the list.
template <class Item, class Key>
const Item* FirstWith(const std::vector<Item>& items, Key Item::*field, Key key)
{
    for (const Item& item : items)
        if (item.*field == key)
            return &item;
    return nullptr;
}

} // namespace

VANTOR_COMPONENT(FontAssetsManager);

void FontAssetsManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(EnglishFontAssets, RussianFontAssets, ThaiFontAssets, ChineseFontAssets, KoreanFontAssets,
                  JapanFontAssets);
}

ChosenFont FontAssetsManager::GetFontAssetForCurrentLanguage(EFontType fontType, EFontMaterialType materialType) const
{
    return GetFontAssetForChosenLanguage(LocalizationManager::Instance().CurrentLanguage(), fontType, materialType);
}

ChosenFont FontAssetsManager::GetFontAssetForChosenLanguage(ELanguage language, EFontType fontType,
                                                            EFontMaterialType materialType) const
{
    const FontAsset* font = FirstWith(FontsOf(language), &FontAsset::FontType, fontType);
    // The fallback drops the requested type as well as the language: a type missing from the Thai
    // list gives the regular Chinese font, not the Thai regular one.
    if (!font)
        font = FirstWith(ChineseFontAssets, &FontAsset::FontType, EFontType::Regular);
    // With no regular Chinese font either, the caller gets a default ChosenFont.
    if (!font)
        return {};
    const FontMaterial* material = FirstWith(font->fontMaterials, &FontMaterial::materialType, materialType);
    return {font->fontAsset, material ? *material : FontMaterial()};
}

const FontAssetsManager::Fonts& FontAssetsManager::FontsOf(ELanguage language) const
{
    switch (language) {
    case ELanguage::japanese: return JapanFontAssets;
    case ELanguage::korean: return KoreanFontAssets;
    case ELanguage::chinese: return ChineseFontAssets;
    case ELanguage::thai: return ThaiFontAssets;
    case ELanguage::russian: return RussianFontAssets;
    // A language without a list of its own uses the English fonts, and so would one newly added to
    // the enum until it gets a case here.
    default: return EnglishFontAssets;
    }
}

} // namespace vantor
