/*
 * Lists the main kinds of special offer, with None first.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vantor {

VANTOR_ENUM(ESpecialOfferMainType, None, DeliveriesProfits, PartyTime, ChestAfterAds, LegendaryBluePrints, RareChest,
            Fame);

} // namespace vantor
