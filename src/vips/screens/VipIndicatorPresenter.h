#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

class Image;

/// The badge that pops up where a VIP's bonus has just acted. There is one; its clip ends by hiding it.
class VipIndicatorPresenter final : public Component, public SceneInstance<VipIndicatorPresenter> {
public:
    bool CanShowIndicator() const { return !canvas->IsActive(); }
    /// At a place in the world; the text floats up a moment later. Does nothing while the badge shows.
    void ShowIndicatorForVip(Vec2 position, const std::string& vipId, const std::string& text, bool onHud);
    void HideIndicator();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    Ref<Node> canvas;
    Ref<Image> portrait;
};

} // namespace vantor
