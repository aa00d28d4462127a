#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/base/DateTime.h"
#include "map/EBuildingUpgradeMode.h"

#include <optional>
#include <vector>

namespace vantor {

class Driver;

/// A sensible player who pays nothing and watches no video. Every deed goes through the game's own commands, and
/// takes about as long as it would by hand. docs/balance.md describes the habits.
class SimulatedPlayer {
public:
    struct Moment {
        /// Both since the first visit began.
        TimeSpan elapsed;
        TimeSpan played;
    };

    /// A city as the player left it.
    struct Reset {
        Moment when;
        int plots;
        BigNumberModel fame;
        BigNumberModel cards;
    };

    explicit SimulatedPlayer(Driver& driver);

    /// Plays for so long, and tells whether there was anything worth buying.
    bool Visit(TimeSpan length);

    static int PlotsBuilt();

    std::vector<Reset> resets;
    /// When a city first had one plot built, two, and so on.
    std::vector<Moment> plotRecords;

private:
    Moment Now() const;
    void Spend(double seconds);
    void ClearScreen();
    void TapFirstOf(std::initializer_list<std::string_view> names);

    void SwipeOverCity();
    void MoveOnIfFamous();
    void SpendCards();
    void TakeWhatIsFree();

    /// Each of these makes one purchase, if it can.
    bool BuyFromPopup();
    bool BuyUpgrade();
    bool BuyMultiplier();
    bool BuyPlot();
    bool ReplaceBuilding();
    bool OpenCase();

    void BuyPoints(DateTime until);
    void Build(int plotID, int templateID, const BigNumberModel& price);
    void RaisePoints(int plotID, EBuildingUpgradeMode mode, int points);

    Driver& driver;
    DateTime firstVisit;
    DateTime visitStart;
    TimeSpan playedBefore;
    /// Time that deeds have taken and the clock has yet to show.
    double owedSeconds = 0;
};

} // namespace vantor
