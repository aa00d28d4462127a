#pragma once

#include "model/commands/CommandRequirement.h"

namespace vantor {

/// An action of the player that spends or grants something, and runs only while its requirement is met.
class CommandBase : public Trackable {
public:
    /// Raised after the command has run, even when it found nothing to do.
    Event<> Executed;

    const Property<bool>& CanBeExecuted() const { return Requirements->Met(); }
    virtual bool InteractOnSwipe() const { return false; }
    virtual bool InteractOnTap() const { return true; }

    virtual void Execute();
    virtual void DebugCommand() const;

protected:
    explicit CommandBase(CommandRequirement::Ptr requirement) : Requirements(std::move(requirement)) {}

    virtual void _Execute() = 0;
    /// Most commands are refused in silence; buying a plot or a point is not.
    virtual void PlayErrorSound() const {}

private:
    const CommandRequirement::Ptr Requirements;
};

} // namespace vantor
