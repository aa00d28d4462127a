#pragma once

#include "core/startup/ManagerBase.h"
#include "core/utils/ObjectPool.h"
#include "engine/scene/Prefab.h"
#include "map/flyouts/ECollectedResource.h"
#include "shop/ELootTableItemType.h"

#include <vector>

namespace vantor {

class CollectedResource;
class CollectedResourceLabel;
class Sprite;

/// Shows what the player has earned: icons fly to their counter, and the amount floats up. It credits nothing, so
/// change the model first. Places are in the world.
class CollectedResourcesManager final : public ManagerBase, public SceneInstance<CollectedResourcesManager> {
public:
    /// An amount text that asks for exactly one icon.
    static constexpr std::string_view OneIcon = "$";

    CollectedResourcesManager();
    ~CollectedResourcesManager() override;

    /// Called as each icon lands. The screens assign them, through `Guard`.
    std::function<void()> SCAnimation;
    std::function<void()> HCAnimation;
    std::function<void()> FameAnimation;
    std::function<void()> PTSCAnimation;
    std::function<void()> PTHCAnimation;

    /// As many icons as `resVal` says, at most five; one when it is no integer. `rescale` replaces the kind's size.
    void Collect(ECollectedResource resType, std::string_view resVal, Vec2 from, float rescale = 1);
    /// A plus sign and the text.
    void CollectLabel(std::string_view val, Vec2 from);
    /// The text as it is, and larger.
    void CollectLabelForVip(std::string_view val, Vec2 from);
    /// Like `CollectLabel`, for cards thrown from one place one after another: the amounts still floating there move
    /// up a line.
    void CollectLabelForCard(std::string_view val, Vec2 from);
    /// Like `CollectLabel`, but lower and smaller.
    void CollectUpgrade(std::string_view val, Vec2 from);

    /// Up to half a unit to either side, so that labels from one place do not stack.
    static Vec2 Beside(Vec2 place);
    static ECollectedResource GetCollectedResourceFromLootTableItemType(ELootTableItemType type);
    const Sprite& GetSpriteFor(ECollectedResource kind) const;

    /// For the icons and labels themselves, when they are done.
    void AnnounceLanding(ECollectedResource kind) const;
    void Return(CollectedResource& icon);
    void Return(CollectedResourceLabel& label);

    void Init(bool retry) override;
    void Expose(Bindings& bindings) override;

private:
    struct Icons;

    Routine Launch(ECollectedResource kind, int count, Vec2 from, float rescale);

    std::unique_ptr<Icons> icons;
    Prefab iconTemplate;
    Prefab labelTemplate;
    ObjectPool<CollectedResource> pool;
    ObjectPool<CollectedResourceLabel> labelPool;
    std::vector<Ref<CollectedResourceLabel>> cardLabels;
};

} // namespace vantor
