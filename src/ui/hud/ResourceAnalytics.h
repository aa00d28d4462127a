#pragma once

namespace vantor {

class LocalModel;
class Owner;

/// For as long as the owner lives, adds the player's gains to the saved totals, and reports changes of fame and level.
void WatchResourceAnalytics(Owner& owner, LocalModel& model);

} // namespace vantor
