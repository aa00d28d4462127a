#pragma once

#include "core/numbers/BigNumberModel.h"
#include "model/commands/CommandBase.h"

// Every change that the city screen makes to a plot. A command keeps its plot's id and never its records, which a
// move to the next city throws away.
namespace vantor {

struct MapPlotData;

/// Takes what the building holds. Listeners find the amount paid in the record's `accumulated`.
class CollectCashFromBuildingCommand final : public CommandBase {
public:
    explicit CollectCashFromBuildingCommand(int plotID);

    void Execute() override;
    bool InteractOnTap() const override { return false; }
    bool InteractOnSwipe() const override { return true; }

private:
    void _Execute() override;

    int plotID;
    DateTime now;
};

/// Turns the plot's collected cash into fame, once it is worth a whole point. The amounts are fixed when it is made.
class CollectFameFromBuildingCommand final : public CommandBase {
public:
    explicit CollectFameFromBuildingCommand(int plotID);

    const BigNumberModel& Fame() const { return exchange.fame; }

private:
    struct Exchange {
        BigNumberModel cash;
        BigNumberModel fame;
    };

    CollectFameFromBuildingCommand(int plotID, const Exchange& exchange);
    static Exchange CalculateFame(int plotID);
    void _Execute() override;

    int plotID;
    Exchange exchange;
};

/// In the tutorial it builds the plot's default building; afterwards it lets the player choose one, and pay for that.
class BuyPlotCommand final : public CommandBase {
public:
    explicit BuyPlotCommand(int plotID);

    int PlotID() const { return plotID; }
    int DefaultBuildingID() const { return defaultBuildingID; }
    const BigNumberModel& PlotPrice() const { return plotPrice; }

private:
    void _Execute() override;
    void PlayErrorSound() const override;

    int plotID;
    BigNumberModel plotPrice;
    int defaultBuildingID;
};

/// Builds on an empty plot, or replaces a building and pays fame for all the cash that it has brought.
class BuildNewBuildingOnPlotCommand final : public CommandBase {
public:
    BuildNewBuildingOnPlotCommand(int mapPlotID, int buildingTemplateID, const BigNumberModel& price);

private:
    void _Execute() override;
    void ShowVipIndicator() const;
    void StartPlotAfresh() const;
    void ReportReplacement(const MapPlotData& before, const BigNumberModel& fame) const;

    int mapPlotID;
    int buildingTemplateID;
    BigNumberModel price;
};

/// Buys one point of staff or of makeover, as the map's mode says.
class UpgradeBuildingPlotCommand final : public CommandBase {
public:
    explicit UpgradeBuildingPlotCommand(int plotID);

    bool InteractOnSwipe() const override { return true; }

private:
    void _Execute() override;
    void PlayErrorSound() const override;

    int plotID;
};

} // namespace vantor
