/*
 * Brings the bundles on the device into line with two lists from the cloud database. Init asks for
 * both lists, and the answer that comes second starts Synchronise, which merges them and queues
 * whatever differs from the local manifest. ContinueDownloads drains the queue a few at a time,
 * and each response passes through Install and then calls it again. Once nothing is running the
 * state becomes Initialized, even if some bundles failed, since a failed one is not put back in
 * the queue.
 */
#include "ui/bundles/BundlesManager.h"

#include "core/startup/AppData.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"
#include "platform/archive/Zip.h"
#include "platform/cloud/AWSConnector.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "ui/bundles/BundlesDict.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr std::string_view ManifestFile = "bundles.manifest";
constexpr std::chrono::minutes LongestDownload(2);

// Names are appended to BUNDLES_DIR to form a path, so one that could lead to another folder is
// refused. "city.bundle" passes; "../city", "a/b", ".city" and an empty name do not.
bool IsPlainFileName(std::string_view name)
{
    // Taken as unsigned, because where char is signed the bytes of a non-ASCII letter are negative
    // and would count as control characters.
    const auto isUnsafe = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && !name.starts_with('.') && std::none_of(name.begin(), name.end(), isUnsafe);
}

// Gives a pointer into the list itself, or null when no entry has the name. It must not be kept
// across a push_back or an erase, which may move the entries.
template <class List>
auto* Named(List& list, std::string_view name)
{
    const auto found = std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.Name == name; });
    return found == list.end() ? nullptr : &*found;
}

/// An entry that replaces another keeps its place.
void Put(std::vector<BundleData>& list, const BundleData& bundle)
{
    if (BundleData* old = Named(list, bundle.Name))
        *old = bundle;
    else
        list.push_back(bundle);
}

std::vector<BundleData> ReadManifest()
{
    // A file that is absent reads as an empty array, and one that does not parse gives an empty
    // list too. Either way every listed bundle then counts as new and is downloaded again.
    try {
        auto manifest = FromJson<std::vector<BundleData>>(Json::Parse(DataFolder::Read(ManifestFile).value_or("[]")));
        std::erase_if(manifest, [](const BundleData& bundle) { return !IsPlainFileName(bundle.Name); });
        return manifest;
    } catch (const JsonError&) {
        return {};
    }
}

// The newest list comes first and the version list is laid over it. Newest {A1, B1} with version
// {B2, C1} gives {A1, B2, C1}. A name repeated in the newest list throws, while in the version
// list the later entry wins.
std::vector<BundleData> Merge(const BundleDataRaw& newest, const BundleDataRaw& version)
{
    std::vector<BundleData> merged;
    for (const BundleData& bundle : newest.Bundles) {
        if (Named(merged, bundle.Name))
            throw std::runtime_error("The newest bundles list has twice " + bundle.ToString());
        merged.push_back(bundle);
    }
    for (const BundleData& bundle : version.Bundles)
        Put(merged, bundle);
    return merged;
}

std::string ServerUrl()
{
    const bool android = Device::Platform() == EPlatform::Android;
    return Settings::Get<std::string>(android ? "androidServerURL_PROD" : "iosServerURL_PROD");
}

} // namespace

VANTOR_COMPONENT(BundlesManager);

void BundlesManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(forceDownloadBundles);
}

void BundlesManager::Init(bool)
{
    initializationState.Set(EManagerInitState::Ongoing);
    if (!BundlesDict::RequirementsIsLoaded())
        Watch(InitGameBehaviour::WhenReady(), [] { BundlesDict::LoadRequirements(); });
    // Both requests are sent without waiting for each other, so the answers may come in either
    // order.
    AskForList(AppData::GetNewestBundlesID(), "newest", newestList);
    AskForList(AppData::GetShortVersionID(), "version", versionList);
}

// A list that is missing, or cannot be had, is empty.
void BundlesManager::AskForList(const std::string& id, const char* title, std::optional<BundleDataRaw>& list)
{
    // The reference is to one of this component's two optional members. Setting it, even to an
    // empty list, marks that request as answered, so a failed load does not hold up the
    // comparison.
    const auto take = [this, &list](const std::optional<BundleDataRaw>& found) {
        list = found.value_or(BundleDataRaw());
        // The first answer finds the other optional still unset and stops here; the second goes
        // on.
        if (newestList && versionList)
            Synchronise(*newestList, *versionList);
    };
    const auto fail = [take, title](const CloudError&) {
        Log::Warning("{} bundles list not found in db", title);
        take(std::nullopt);
    };
    Connector::I()->DB().Load<BundleDataRaw>(id, Guard(take), Guard(fail));
}

void BundlesManager::Synchronise(const BundleDataRaw& remoteNewest, const BundleDataRaw& remoteVersion)
{
    Log::Warning("Newest and version loaded");
    // When downloads are forced the manifest file is not read, so LocalManifest starts out empty
    // and every listed bundle differs from it.
    if (!forceDownloadBundles)
        LocalManifest = ReadManifest();
    // Merge finishes before Compare is entered, so when it throws on a repeated name nothing has
    // been queued.
    LogExceptions([&] { Compare(Merge(remoteNewest, remoteVersion)); });
    ContinueDownloads();
}

bool BundlesManager::HasThing(std::string_view name) const
{
    return Named(LocalManifest, name) != nullptr;
}

// Only looks at what the server lists. A bundle that is in the manifest but no longer listed stays
// there, and its file is left alone.
void BundlesManager::Compare(const std::vector<BundleData>& serverList)
{
    Log::Warning("manifestData size is {}", serverList.size());
    for (const BundleData& bundle : serverList) {
        const BundleData* local = Named(LocalManifest, bundle.Name);
        if (!IsPlainFileName(bundle.Name))
            Log::Warning("Skipped {}: its name is no plain file name", bundle.ToString());
        else if (!local || !local->Equals(bundle))
            DownloadQueue.push_back(bundle);
    }
    Log::Warning("Bundles download queue size is {}", DownloadQueue.size());
}

void BundlesManager::ContinueDownloads()
{
    // Download raises currentDownloads, which ends the loop. With 7 in the queue, 5 start and 2
    // wait, and each one that finishes lets another start. The entry is popped only after the
    // call, because Download takes it by reference.
    for (; !DownloadQueue.empty() && currentDownloads < DOWNLOADS_AT_ONCE; DownloadQueue.pop_front())
        Download(DownloadQueue.front());
    // An empty queue with nothing running gets here straight away, so a device that is up to date
    // is ready without a download.
    if (currentDownloads == 0)
        initializationState.Set(EManagerInitState::Initialized);
}

void BundlesManager::Download(const BundleData& bundle)
{
    const std::string url = ServerUrl() + Http::Escape(bundle.Name);
    Log::Info("Will download assetbundle {}", url);
    ++currentDownloads;
    // The bundle is captured by value, since its queue entry is popped as soon as this method
    // returns. The count drops after a failed install as well, or its slot would stay taken and
    // the state would not reach Initialized.
    Http::Send({.url = url, .timeLimit = LongestDownload}, Guard([this, bundle](const HttpResponse& response) {
                   Install(bundle, response);
                   --currentDownloads;
                   ContinueDownloads();
               }));
}

void BundlesManager::Install(const BundleData& bundle, const HttpResponse& response)
{
    // The size is compared before the checksum, so a body that was cut short is turned down
    // without computing a CRC over it.
    if (!response.IsSuccess() || std::ssize(response.body) != bundle.SizeInBytes ||
        Crc32(response.body) != bundle.CRC) {
        Log::Info("There was network error while downloading {}", bundle.ToString());
        return;
    }
    const std::string file = BundlesDict::BUNDLES_DIR + bundle.Name;
    Log::Info(" Will write file :{}", DataFolder::PathOf(file));
    // When the file cannot be written the manifest keeps its old entry, or none, so the bundle
    // still counts as different at the next comparison.
    if (!DataFolder::Write(file, response.body))
        return;
    // Comes after the write, so that the next read finds the new file.
    BundlesDict::Forget(bundle.Name);
    Put(LocalManifest, bundle);
    // The whole manifest is saved after each bundle, so a run that is broken off keeps the record
    // of those already installed.
    DataFolder::Write(ManifestFile, ToJson(LocalManifest).Dump());
}

} // namespace vantor
