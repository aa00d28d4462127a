/*
 * Captures the camera's picture, writes it to the data folder and offers it through the share
 * sheet with title and text from the config.
 */
#include "services/share/Share.h"

#include "core/definition/IConfig.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/text/RichText.h"
#include "platform/device/Device.h"
#include "platform/share/ShareSheet.h"
#include "platform/storage/DataFolder.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"

namespace vantor {
namespace {

constexpr std::string_view PictureFile = "postcard.png";

void ShowPlace(const std::string& file)
{
    // Escaped, so that characters in a path are not read as rich text markup.
    UIBasicActions::Instance().ShowHudInformation(GetFormattedTextFromLockit("SHARE_SAVED", EscapeRichText(file)));
}

} // namespace

VANTOR_COMPONENT(Share);

void Share::SaveAndShareImage() const
{
    // The write comes first, so a development environment still gets the file but no sheet.
    if (!DataFolder::Write(PictureFile, Camera::Instance().Capture().EncodePng()) || Device::IsDevelopmentEnvironment())
        return;
    const IConfig& config = CurrentConfig();
    ShareSheet::Offer({DataFolder::PathOf(PictureFile), config.GetShareTitle(), config.GetShareBodyText()}, ShowPlace);
}

} // namespace vantor
