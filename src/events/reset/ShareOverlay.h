#pragma once

#include "events/reset/ResetSummaryFields.h"

namespace vantor {

/// The postcard that fills the screen for the one frame in which it is photographed.
class ShareOverlay final : public Component {
public:
    void PrepareForScreenshot(const ResetMapData& data);

    void Expose(Bindings& bindings) override { fields.Expose(bindings); }

private:
    Routine ShareOnceDrawn();

    ResetSummaryFields fields;
};

} // namespace vantor
