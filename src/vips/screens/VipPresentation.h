#pragma once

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

} // namespace vantor
