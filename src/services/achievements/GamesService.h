#pragma once

#include <functional>
#include <set>
#include <string>

namespace vantor {

/// Stands in for a platform's games service: it keeps the unlocked achievements on the device, and shows them.
class GamesService {
public:
    using Answer = std::function<void(bool success)>;

    void Activate(bool debugLog) const;
    void Authenticate(Answer answer) const;
    /// A hundred or more unlocks. Unlocking again changes nothing, and is cheap.
    void ReportProgress(const std::string& id, double progress, Answer answer = {});
    void ShowAchievementsUI() const;

private:
    std::set<std::string> reported;
};

} // namespace vantor
