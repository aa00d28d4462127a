/*
 * Edits the map plots of the chosen config in a fixed list, with rows that check their typed texts
 * and otherwise rely on the shared editor base.
 */
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "engine/scene/Bindings.h"

namespace vantor {

class EditorForMapPlotDataRaw final : public EditorFor<MapPlotDataRaw> {
public:
    bool ValidateLocal() override
    {
        // The template is only checked to be a whole number, not to belong to an existing
        // building.
        return All({Cell("Index").ValidateField(Validate::Int),
                    Cell("DefaultBuildingTemplateID").ValidateField(Validate::Int),
                    Cell("BasePlotCost").ValidateField(Validate::BigNumber), Cell("Category").ValidateField({0})});
    }
};

/// Plots cannot be added, cloned or deleted.
class ParentEditorForMapPlots final : public ParentEditorBase<EditorForMapPlotDataRaw, MapPlotDataRaw> {
    void InitDefaultList() override { Edit(ChoosenConfig().mapPlots); }
};

VANTOR_COMPONENT(EditorForMapPlotDataRaw);
VANTOR_COMPONENT(ParentEditorForMapPlots);

} // namespace vantor
