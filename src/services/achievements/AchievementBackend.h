/*
 * Defines the interface through which achievements are reported, a backend that does nothing, and
 * a base that forwards to GamesService for the two platforms. Init publishes the result of the
 * platform's _Init through Ready, while OnAwake and AfterActivation are hooks that the owner calls
 * at its own stages.
 */
#pragma once

#include "engine/reactive/Property.h"
#include "services/achievements/GamesService.h"

namespace vantor {

class IAchievementBackend {
public:
    // Backends are owned through pointers to this interface, so their deletion needs a virtual
    // destructor.
    virtual ~IAchievementBackend() = default;

    virtual const Property<bool>& Ready() const = 0;
    virtual void Init() = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void OnAwake() {}
    virtual void AfterActivation() {}
};

// Lets an owner hold a working backend before a real one is chosen, with no null checks; it is
// ready from construction.
class AchievementNullBackend final : public IAchievementBackend {
public:
    const Property<bool>& Ready() const override { return ready; }
    void Init() override {}
    void UnlockAchievement(const std::string&) override {}
    void IncrementAchievement(const std::string&, int) override {}
    void ShowAchievementsUI() override {}

private:
    Property<bool> ready{true};
};

class AchievementBackendBase : public IAchievementBackend {
public:
    // Only a reference is kept, so the service must outlive the backend.
    explicit AchievementBackendBase(GamesService& platform) : platform(platform) {}

    const Property<bool>& Ready() const override { return ready; }
    void Init() override { ready.Set(_Init()); }
    // 100 is the least progress that GamesService takes as an unlock.
    void UnlockAchievement(const std::string& id) override { platform.ReportProgress(id, 100); }
    void IncrementAchievement(const std::string& id, int steps) override { platform.ReportProgress(id, steps); }
    void ShowAchievementsUI() override { platform.ShowAchievementsUI(); }

protected:
    virtual bool _Init() = 0;

    GamesService& platform;

private:
    Property<bool> ready;
};

class AchievementBackendGooglePlayImpl final : public AchievementBackendBase {
public:
    using AchievementBackendBase::AchievementBackendBase;

    /// Whether the answer to each report is logged.
    bool Log = false;

    void UnlockAchievement(const std::string& id) override { Complete(id, "unlocked?"); }
    void IncrementAchievement(const std::string& id, int) override { Complete(id, "unlocked ?"); }
    void OnAwake() override;
    void AfterActivation() override;

private:
    // Nothing is prepared here, because authentication waits for AfterActivation.
    bool _Init() override { return true; }
    void Complete(const std::string& id, const char* question);
};

class AchievementBackendGameCenterImpl final : public AchievementBackendBase {
public:
    using AchievementBackendBase::AchievementBackendBase;

private:
    bool _Init() override;
};

} // namespace vantor
