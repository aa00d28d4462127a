#pragma once

#include "map/EMap.h"

namespace vantor {

class BigNumberModel;
class LocalModel;

struct NextCity {
    EMap city;
    /// The player's place in the tour once there.
    int visitedMapCounter;
};

/// Where the player's next move leads.
NextCity FindNextCity(const LocalModel& model);
/// The fame that the player's next reset takes.
BigNumberModel FameNeededForReset(const LocalModel& model);

} // namespace vantor
