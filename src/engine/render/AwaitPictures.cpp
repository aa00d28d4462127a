/*
 * Collects the sprites under a node, prefetching each, then checks them once a frame until none is
 * loading or time is up.
 */
#include "engine/render/AwaitPictures.h"

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace vantor {
namespace {

void AskForPictures(const Node& node, std::vector<Sprite>& asked)
{
    // The root's own activity is not checked, so a hidden screen can be prepared before it is
    // shown.
    if (const Image* image = node.Get<Image>(); image && image->sprite) {
        image->sprite.Prefetch();
        asked.push_back(image->sprite);
    }
    for (const auto& child : node.Children())
        if (child->IsActive())
            AskForPictures(*child, asked);
}

} // namespace

Routine AwaitPictures(Ref<Node> root, float longest)
{
    std::vector<Sprite> asked;
    if (root)
        AskForPictures(*root, asked);
    for (double until = Time::UnscaledElapsed + longest;
         Time::UnscaledElapsed < until && std::ranges::any_of(asked, &Sprite::IsLoading);)
        co_await NextFrame();
}

} // namespace vantor
