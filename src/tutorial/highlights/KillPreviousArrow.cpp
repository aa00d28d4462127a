/*
 * Destroys the node when the shared event is raised; it listens only from Start, so the raise in
 * its own OnCreate spares it.
 */
#include "tutorial/highlights/KillPreviousArrow.h"

#include "engine/scene/Bindings.h"

namespace vantor {

VANTOR_COMPONENT(KillPreviousArrow);

void KillPreviousArrow::Start()
{
    Watch(KILLKILLKILL, [this] { GetNode().Destroy(); });
}

} // namespace vantor
