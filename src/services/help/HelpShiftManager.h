#pragma once

#include "core/startup/ManagerBase.h"

namespace vantor {

class LocalService;

/// The help desk, which knows the player by the cloud identity. Its stand-in is a page of common questions.
class HelpShiftManager final : public ManagerBase, public SceneInstance<HelpShiftManager> {
public:
    void Init(bool retry) override;

    /// Both do nothing before `Init`.
    void ShowFAQ() const;
    void UpdateMetaData() const;

private:
    void OnQuit() override;

    const LocalService* help = nullptr;
};

} // namespace vantor
