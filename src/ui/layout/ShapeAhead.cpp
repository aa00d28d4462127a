/*
 * Asks texts for their size ahead of need and drops the answer, one group per frame. The groups
 * are taken by value, so they survive the waits between frames.
 */
#include "ui/layout/ShapeAhead.h"

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace vantor {

Routine ShapeAhead(std::vector<std::vector<Ref<Text>>> groups)
{
    for (const std::vector<Ref<Text>>& group : groups) {
        co_await NextFrame();
        for (const Ref<Text>& text : group)
            if (text && text->GetNode().IsActiveInHierarchy())
                text->ContentSize();
    }
}

} // namespace vantor
