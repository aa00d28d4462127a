/*
 * Keeps one marker node per kind of icon in a map shared by the whole file. Markers enter it as
 * they start, and flights ask it for a world position.
 */
#include "map/flyouts/CollectedResourceTarget.h"

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"

namespace vantor {
namespace {

std::map<ECollectedResource, Ref<Node>> TargetInWorldSpace;

} // namespace

VANTOR_COMPONENT(CollectedResourceTarget);

void CollectedResourceTarget::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(resourceType);
}

void CollectedResourceTarget::RegisterTarget(CollectedResourceTarget& target)
{
    // Indexing adds an empty entry for a new kind, which the branch below then fills.
    Ref<Node>& marker = TargetInWorldSpace[target.resourceType];
    if (marker)
        Log::Warning("CollectedResourceTarget for type {} already registered, ignoring.", NameOf(target.resourceType));
    else
        marker = target.GetNode();
}

Vec2 CollectedResourceTarget::TargetForResource(ECollectedResource kind)
{
    // The four cases share the entry of VANITY_CASE_1, so a marker registered under VANITY_CASE_3
    // is not looked up here.
    if (const Ref<Node> marker = TargetInWorldSpace[IsVanityCase(kind) ? ECollectedResource::VANITY_CASE_1 : kind])
        return marker->WorldPosition();
    Log::Warning("Cannot find CollectedResourceTarget for resource type:{}", NameOf(kind));
    return {};
}

} // namespace vantor
