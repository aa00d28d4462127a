#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "tutorial/document/TutorialRaw.h"

#include <memory>

namespace vantor {

/// One question about the state of the game, whose answer a step waits for or a highlight follows.
class TutorialRequirements : public Component {
public:
    using ParameterList = std::vector<std::string>;
    using ActualText = Property<std::optional<std::string>>;

    ERequirementsType type = ERequirementsType::Base;
    /// Only carried, so that the document can be written back.
    bool AnimateReq = false;
    std::string TutorialComponentID;
    /// Follows the game both ways, once subscribed.
    Property<bool> Done;

    /// Null for `Base` and for a value without a name.
    static std::unique_ptr<TutorialRequirements> OfKind(ERequirementsType kind);

    void SubscribeRequirements();
    /// Feeds the progress bar until the requirement is first met. Some kinds have nothing to show.
    virtual void RegisterActualValues(ActualText& stringValue, Property<float>& floatValue);
    virtual std::string GetNeededValue() const { return "1"; }
    virtual ParameterList ConvertParametersToList() const { return {}; }
    /// A short or unreadable list is logged, and changes nothing.
    void SetParametersFromList(const ParameterList& list);

protected:
    /// Watches what the answer depends on, and keeps `Done` up to date.
    virtual void Follow() { Done.Set(true); }
    /// Gets a list that is long enough, and throws before it changes anything when it cannot read it.
    virtual void ReadParameters(const ParameterList&) {}

    /// The answer of a kind with something to show.
    void Measure(bool done, std::string text, float fill);
    void OnDone() { binds.EndSubscriptions(); }

    /// What feeds the bar.
    Owner binds;

private:
    struct Reading {
        std::optional<std::string> text;
        float fill = 0;
    };

    Property<Reading> reading;
};

} // namespace vantor
