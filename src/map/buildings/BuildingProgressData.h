#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/reactive/Property.h"

namespace vantor {

/// Turns the time that passes into one plot's cash. With enough staff a building runs cycle after cycle; without,
/// it finishes one and waits to be collected.
class BuildingProgressData {
public:
    /// Shorter cycles report `NoProgress`, which hides the bar.
    static constexpr float TIME_WHEN_HIDE_LOADING_BAR = 0.7f;
    static constexpr float NoProgress = -1;

    /// For readers of saved data.
    BuildingProgressData() = default;
    /// The clock starts now.
    explicit BuildingProgressData(int plotID);

    int plotID = 0;
    /// Where the income that is not banked yet begins.
    Property<DateTime> lastCheckTime;
    /// Banked, but not collected.
    Property<BigNumberModel> capacityOnLastCheck;
    /// The finished cycle of an unstaffed building, kept so that it is not worked out again.
    BigNumberModel lastAcumulatedCash;
    VANTOR_FIELDS(plotID, lastCheckTime, capacityOnLastCheck, lastAcumulatedCash)

    /// What the building holds as of the last refresh, and how far its cycle has run.
    Property<BigNumberModel> accumulated;
    Property<float> surplus01;

    void InitForObserve();
    /// Tells subscribers of the values that were loaded.
    void Revitalize();
    void Zero();
    void SkipHours(int hours);

    /// Refreshes `accumulated` and `surplus01`.
    void UpdateProgress(DateTime now);
    /// Refreshes only `surplus01`, which is far cheaper.
    void UpdateSurplus(DateTime now);
    /// Banks the finished cycles, and carries the unfinished one over.
    void Snapshot(DateTime dt, float multipler, bool away);
    /// Empties the building. The caller takes the cash from `accumulated` first.
    void CollectFromBuilding(DateTime dt);
    void ResetProgress();

    bool IsAutomatic() const;

private:
    struct Cycles {
        int fullRounds = 0;
        float restInSeconds = 0;
        float surplus = 0;
    };

    struct Yield {
        BigNumberModel cash;
        Cycles cycles;
    };

    Cycles CountSulprusInTime(TimeSpan ts) const;
    Yield CountCapacityInTime(TimeSpan ts, bool away) const;
    /// An unstaffed building stands still while a cycle is banked.
    bool IsWaitingForCollect() const;
};

} // namespace vantor
