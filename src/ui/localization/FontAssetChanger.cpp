#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/localization/FontAssetsManager.h"
#include "ui/localization/LocalizationManager.h"

namespace vantor {

/// Keeps the text on its node in the font of the current language.
class FontAssetChanger final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(FontType, FontMaterialType); }

private:
    // By `Start` the whole scene has been built, and with it the font manager.
    void Start() override
    {
        Apply();
        Watch(LocalizationManager::Instance().OnLanguageChange, [this] { Apply(); });
    }

    void Apply()
    {
        const FontAssetsManager* fonts = FontAssetsManager::FindInstance();
        if (!fonts)
            return;
        const ChosenFont font = fonts->GetFontAssetForCurrentLanguage(FontType, FontMaterialType);
        if (std::exchange(shownFont, font.fontAsset) == font.fontAsset)
            return;
        Text& text = GetNode().Require<Text>();
        text.SetFont(font.fontAsset);
        if (font.material.materialType != EFontMaterialType::Default) {
            text.outline = font.material.outline;
            text.shadow = font.material.shadow;
            text.outlineColor = text.shadowColor = font.material.color;
        }
    }

    EFontType FontType = EFontType::Regular;
    EFontMaterialType FontMaterialType = EFontMaterialType::Default;
    std::string shownFont;
};

VANTOR_COMPONENT(FontAssetChanger);

} // namespace vantor
