#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vantor {

class Image;

// What the VIP screens have in common.

/// In the player's language; the id for a VIP that the definition lacks.
std::string VipName(const std::string& vipID);
std::string VipDescription(const std::string& vipID);
/// The picture arrives a frame later.
void ShowVipPortrait(Image& image, const std::string& vipID, bool unlocked);
void PlayVipVoice(const std::string& vipID);
/// Shrinks the node to nothing, and after the delay lets it spring back.
Routine PopIn(Ref<Node> node, float delay);

} // namespace vantor
