#pragma once

#include "core/startup/InitGameBehaviour.h"
#include "core/startup/Service.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "support/DefinitionTest.h"

namespace vantor {

/// A player with a salon on one plot, and no city on screen. The salon makes 10 in 8 s, or in 4 s with staff.
class CityTest : public DefinitionTest {
protected:
    static constexpr int PlotID = 1;

    CityTest()
    {
        MapModel::Instance().BackToNormalMode();
        Service<ConfigProviderManager>::SetImplementation(ConfigProviderManager::Instance(), true);
        Build(R"({"children": [
            {"InitGameBehaviour": {
                "initQueue": [{"ModelManager": {}}],
                "spawnAlways": ["Prefabs/Map/FlyOuts", {"UIManager": {}}, {"ResourcesManager": {}},
                                {"TimeManager": {}}]}},
            {"Camera": {}, "CameraLayerTool": {}}]})");
        Step(4);
        CurrentModel().IsAfterTutorial.Set(true);
        CurrentModel().SoftCurrency.Set({});
        Plot().buildingTemplateID.Set(Salon);
        Plot().constructionLevel.Set(1);
        Progress().ResetProgress();
    }

    ~CityTest() override { MapModel::Instance().BackToNormalMode(); }

    static MapPlotData& Plot() { return CurrentModel().GetOrCreateMapPlotData(PlotID); }
    static BuildingProgressData& Progress() { return CurrentModel().GetOrCreateBuildingProgressData(PlotID); }
    static const BigNumberModel& Cash() { return CurrentModel().SoftCurrency.Value(); }

    /// What the salon holds once the clock has moved by so many seconds.
    BigNumberModel HeldAfter(double seconds)
    {
        now = now.AddSeconds(seconds);
        Progress().UpdateProgress(now);
        return Progress().accumulated.Value();
    }
};

} // namespace vantor
