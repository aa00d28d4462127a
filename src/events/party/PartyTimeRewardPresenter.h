#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "events/EPartyTimeReward.h"

namespace vantor {

class Image;
class Text;

/// One reward on the party's bar. The next one is a little larger, and those that have been reached fade.
class PartyTimeRewardPresenter final : public Component {
public:
    void SetReward(EPartyTimeReward rewardType, const std::string& bonusText);
    void Reset();
    void SetAsNextReward();
    void SetAsCollected();
    bool Collected() const { return rewardCollected; }

    void Expose(Bindings& bindings) override;

private:
    Routine ScaleIcon();

    Ref<Image> icon;
    Ref<Text> label;
    Sprite cashIcon;
    Sprite gemIcon;
    bool rewardCollected = false;
};

} // namespace vantor
