/*
 * Passes help requests to a local service, labelled with the player's cloud identity, and shows a
 * help page. Init sets the pointer that the other methods test, so calls made too early are
 * dropped.
 */
#include "services/help/HelpShiftManager.h"

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/cloud/Connector.h"
#include "platform/services/LocalService.h"
#include "services/PlatformSheet.h"

namespace vantor {
namespace {

const LocalService helpDesk("help");

Json MetaData()
{
    // Read anew for each note, so a changed identity is picked up by the next call.
    return Json::Object({{"CognitoID", Connector::CurrentID()}});
}

} // namespace

VANTOR_COMPONENT(HelpShiftManager);

void HelpShiftManager::Init(bool)
{
    help = &helpDesk;
    help->Note("Install");
    initializationState.Set(EManagerInitState::Initialized);
}

void HelpShiftManager::ShowFAQ() const
{
    if (!help)
        return;
    help->Note("ShowFAQs", MetaData());
    PlatformSheet::Show("Prefabs/Services/Help").At("Identity").Require<Text>().Set("id: " + Connector::CurrentID());
}

void HelpShiftManager::UpdateMetaData() const
{
    if (help)
        help->Note("UpdateMetaData", MetaData());
}

void HelpShiftManager::OnQuit()
{
    if (help)
        help->Note("Quit");
}

} // namespace vantor
