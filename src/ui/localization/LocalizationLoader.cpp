/*
 * Compares the version of the texts that the configuration names with the one noted in the
 * preferences, and fetches a table when they differ. Init removes the stored file, keeps it, or
 * sends a request whose answer goes to Store. The state becomes Initialized on each of these
 * paths, after an unusable answer too, so the start can go on with the texts at hand.
 */
#include "core/definition/IConfig.h"
#include "core/startup/ManagerBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "ui/localization/LocalizationManager.h"

namespace vantor {

/// Holds up the start until the downloaded texts are those that the definition names for the player's language.
class LocalizationLoader final : public ManagerBase, public SceneInstance<LocalizationLoader> {
public:
    void Init(bool) override
    {
        initializationState.Set(EManagerInitState::Ongoing);
        language = LocalizationManager::Instance().CurrentLanguage();
        newest = CurrentConfig().GetNewestLanguageVersion(language);
        if (newest.empty())
            DropDownload();
        else if (!HoldsNewest() && StartDownload())
            return;
        initializationState.Set(EManagerInitState::Initialized);
    }

private:
    static constexpr std::string_view LAST_DOWNLOADED_VERSION = "lang_version";
    static constexpr std::string_view LAST_DOWNLOADED_LANGUAGE = "lang_code";
    static constexpr std::string_view File = LocalizationManager::LOCAL_LANGUAGE_FILENAME;

    static void DropDownload()
    {
        if (!DataFolder::Exists(File))
            return;
        DataFolder::Remove(File);
        // The manager may still hold the table read from this file, so it has to load again once
        // the file is gone.
        LocalizationManager::Instance().UpdatedLocalLanguageFile();
    }

    bool HoldsNewest() const
    {
        // The file is checked as well because DropDownload removes it but leaves both notes: if
        // the same version is named again later, the notes match and yet there is nothing to read.
        // The default -1 keeps an absent note from passing for the language numbered 0.
        return Preferences::GetText(LAST_DOWNLOADED_VERSION) == newest &&
               Preferences::GetInt(LAST_DOWNLOADED_LANGUAGE, -1) == static_cast<int>(language) &&
               DataFolder::Exists(File);
    }

    bool StartDownload()
    {
        const auto server = Settings::Get<std::string>("prodLanguagesStorageUrl");
        // Escaping leaves dots as they are, and "." or ".." as a path segment would lead to
        // another folder instead of naming one.
        if (server.empty() || newest == "." || newest == "..") {
            Log::Warning("Version \"{}\" of the texts has no address to come from", newest);
            return false;
        }
        const std::string url =
            fmt::format("{}/{}/{}.bytes", server, Http::Escape(newest), LocalizationManager::GetLanguageName(language));
        Log::Info("Will download lanuage File {}", url);
        Http::Send({.url = url}, Guard([this](const HttpResponse& response) {
                       Store(response);
                       initializationState.Set(EManagerInitState::Initialized);
                   }));
        return true;
    }

    // The version is noted only with a usable table, so a failed download is tried again at the next start.
    void Store(const HttpResponse& response) const
    {
        // Parse serves only as a check here. Its table is discarded, and the manager reads the
        // file again after the write.
        if (!response.IsSuccess() || !LanguageData::Parse(response.body, language)) {
            Log::Error("There was network error while downloading language file");
            return;
        }
        Log::Info("Will write file :{}", DataFolder::PathOf(File));
        if (!DataFolder::Write(File, response.body))
            return;
        Preferences::Set(LAST_DOWNLOADED_VERSION, newest);
        Preferences::Set(LAST_DOWNLOADED_LANGUAGE, static_cast<int>(language));
        LocalizationManager::Instance().UpdatedLocalLanguageFile();
    }

    ELanguage language = ELanguage::english;
    std::string newest;
};

VANTOR_COMPONENT(LocalizationLoader);

} // namespace vantor
