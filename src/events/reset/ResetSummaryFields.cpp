/*
 * Fills one set of bound texts and images from a reset record. The summary popup and the share
 * overlay each hold their own set and pass a different figure.
 */
#include "events/reset/ResetSummaryFields.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/reset/ResetMapData.h"

#include <fmt/core.h>

namespace vantor {

void ResetSummaryFields::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(level, fame, sc, pc, vip, party, reset, View, Mentor);
}

void ResetSummaryFields::Show(const ResetMapData& data, std::string_view figure) const
{
    level->Set(std::to_string(data.ExperianceLevel));
    fame->Set(data.Fame.ToString());
    sc->Set(data.SoftCurrency.ToString());
    pc->Set(data.PlatinumCards.ToString());
    vip->Set(fmt::format("{}/{}", data.VipsCounts.first, data.VipsCounts.second));
    party->Set(std::to_string(data.PartyTimeCounter));
    reset->Set(std::to_string(data.ResetMapCounter));
    View->sprite = data.Screenshot;
    // The template is loaded only for the sprite name in its Image data, and no copy of it is
    // placed in the scene here.
    Mentor->sprite = Sprite::Named(Prefab::Load(figure).Data()["Image"]["sprite"].AsText());
}

} // namespace vantor
