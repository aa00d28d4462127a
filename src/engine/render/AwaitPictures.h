#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace vantor {

class Node;

/// Asks for the pictures that the images under the node will show once it is active, and ends when they can be
/// drawn, or when this many seconds have passed on the unscaled clock. Without a device it ends at once.
Routine AwaitPictures(Ref<Node> root, float longest);

} // namespace vantor
