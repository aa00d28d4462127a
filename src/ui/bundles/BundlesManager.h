#pragma once

#include "core/startup/ManagerBase.h"
#include "ui/bundles/BundleData.h"

#include <deque>

namespace vantor {

struct HttpResponse;

/// Holds up the start until the bundles on the device are those that the cloud lists. A bundle enters the manifest
/// only once its file is stored whole, so one that fails is tried again at the next start.
class BundlesManager final : public ManagerBase, public SceneInstance<BundlesManager> {
public:
    static constexpr int DOWNLOADS_AT_ONCE = 5;

    void Init(bool retry) override;
    /// Downloads what is new or changed. This build's list overrides the newest one.
    void Synchronise(const BundleDataRaw& remoteNewest, const BundleDataRaw& remoteVersion);

    /// False for every name until the lists have been compared.
    bool HasThing(std::string_view name) const;
    int CurrentDownloads() const { return currentDownloads; }

    void Expose(Bindings& bindings) override;

private:
    void AskForList(const std::string& id, const char* title, std::optional<BundleDataRaw>& list);
    void Compare(const std::vector<BundleData>& serverList);
    void ContinueDownloads();
    void Download(const BundleData& bundle);
    void Install(const BundleData& bundle, const HttpResponse& response);

    /// Ignores the manifest.
    bool forceDownloadBundles = false;

    std::optional<BundleDataRaw> newestList;
    std::optional<BundleDataRaw> versionList;
    std::vector<BundleData> LocalManifest;
    std::deque<BundleData> DownloadQueue;
    int currentDownloads = 0;
};

} // namespace vantor
