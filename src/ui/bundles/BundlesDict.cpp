/*
 * Unpacks zipped bundles from the data folder and keeps each one's default prefab in memory. Open
 * reads a file on first use and answers from Cache afterwards, until Forget drops the entry and
 * the next request reads the file again. Pictures are defined as sprites while a bundle is
 * unpacked, and Forget does not take them back.
 */
#include "ui/bundles/BundlesDict.h"

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Json.h"
#include "platform/archive/Zip.h"
#include "platform/storage/DataFolder.h"

#include <map>

namespace vantor {

namespace BundlesDict {
namespace {

constexpr const char* bundleNames[] = {"buildings_common", "ui_common"};

struct Bundle {
    Prefab defaultAsset;
    // Counts the entries of the archive, whatever their kind.
    std::size_t assets = 0;
};

/// By the path of the file.
std::map<std::string, Bundle> Cache;
bool requirementsLoaded = false;

std::string PathOf(const std::string& bundleName)
{
    return DataFolder::PathOf(BUNDLES_DIR + bundleName);
}

void DefinePicture(const ZipEntry& entry)
{
    std::optional<Bitmap> picture = Bitmap::Decode(entry.content);
    if (!picture)
        throw std::runtime_error(entry.name + " is no picture");
    // The name loses only its extension: icons/star.png is defined as icons/star.
    Sprite::Define(entry.name.substr(0, entry.name.rfind('.')), Sprite(std::move(*picture)));
}

Bundle Unpack(const std::string& bundleName)
{
    const auto entries = Unzip(DataFolder::Read(BUNDLES_DIR + bundleName).value_or(""));
    if (!entries || entries->empty())
        throw std::runtime_error("it is missing or damaged");
    Bundle bundle{.assets = entries->size()};
    // The first .json entry that gives a prefab becomes the default; later ones are not parsed.
    for (const ZipEntry& entry : *entries) {
        if (entry.name.ends_with(".png"))
            DefinePicture(entry);
        else if (entry.name.ends_with(".json") && !bundle.defaultAsset)
            bundle.defaultAsset = Prefab::FromData(Json::Parse(entry.content), bundleName + "/" + entry.name);
    }
    return bundle;
}

const Bundle* Open(const std::string& bundleName)
{
    const std::string path = PathOf(bundleName);
    try {
        // A failed unpack throws before anything is stored, so the next call tries again.
        if (!Cache.contains(path))
            Cache.emplace(path, Unpack(bundleName));
        // A std::map keeps its elements in place, so the pointer holds until Forget erases this
        // entry.
        return &Cache.at(path);
    } catch (const std::exception& error) {
        Log::Warning("Cannot load bundle {} to memory: {}", path, error.what());
        return nullptr;
    }
}

} // namespace

Prefab LoadDefaultAssetSync(const std::string& bundleName)
{
    const Bundle* bundle = Open(bundleName);
    return bundle ? bundle->defaultAsset : Prefab();
}

void Forget(const std::string& bundleName)
{
    Cache.erase(PathOf(bundleName));
}

bool RequirementsIsLoaded()
{
    return requirementsLoaded;
}

void LoadRequirements()
{
    if (requirementsLoaded) {
        Log::Warning("Default Asset Bundle List already Loaded.");
        return;
    }
    std::size_t assets = 0;
    for (const char* name : bundleNames) {
        if (!DataFolder::Exists(BUNDLES_DIR + name)) {
            Log::Warning("(Harmless) Cannot load file {} to memory - file not exists.", PathOf(name));
        } else if (const Bundle* bundle = Open(name)) {
            Log::Info("Load bundle: {} - all objects.", name);
            assets += bundle->assets;
            // One opened bundle is enough; if none opens, a later call may try again.
            requirementsLoaded = true;
        }
    }
    Log::Warning("Memory objects count:{}", assets);
}

} // namespace BundlesDict

} // namespace vantor
