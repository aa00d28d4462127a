#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/DeltaDNAManager.h"

namespace vantor {

class RemoteMessage;

/// One kind of remote message: it asks at its decision point, and gives the message's buttons their meaning.
class DeltaBasePopup : public Component {
public:
    virtual void SendRequestToDelta();
    /// Queues the latest message.
    void ShowImage() const;

protected:
    explicit DeltaBasePopup(DecisionPoint decisionPoint) : decisionPoint(decisionPoint) {}

    /// Keeps the message. A kind then binds its actions and shows it.
    virtual void OnRecievedResources(const ImageMessage& message);
    /// The action runs for each press of a button whose value contains its name.
    void AddAction(std::string actionName, std::function<void()> action);
    /// The same for an action that takes the message's place on the screen.
    void AddClosingAction(std::string actionName, std::function<void()> action);

    /// What buying the parameter "item" grants: a gem pack, an offer's main reward, or "FastForward". Nothing is
    /// charged, and another item can't be bought.
    static std::function<void()> Purchase(const Json& parameters);
    /// Grants the item of the latest message.
    virtual void StartTransaction();
    void ClaimFreeItems() const;

    std::shared_ptr<RemoteMessage> imageMessage;

private:
    const DecisionPoint decisionPoint;
};

} // namespace vantor
