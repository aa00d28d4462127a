#pragma once

#include "engine/scene/Prefab.h"

namespace vantor {

/// Opens downloaded bundles, and keeps what they hold for the rest of the run. docs/bundles.md describes the format.
namespace BundlesDict {

/// In the data folder.
inline const std::string BUNDLES_DIR = "AssetBundles/";

/// The bundle's first template. Empty, with a warning, when the bundle will not open.
Prefab LoadDefaultAssetSync(const std::string& bundleName);
/// Has the bundle read again when it is next asked for.
void Forget(const std::string& bundleName);

bool RequirementsIsLoaded();
/// Loads the bundles whose pictures other bundles share.
void LoadRequirements();

} // namespace BundlesDict

} // namespace vantor
