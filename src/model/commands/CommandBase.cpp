#include "model/commands/CommandBase.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace vantor {

void CommandBase::Execute()
{
    if (!CanBeExecuted().Value()) {
        PlayErrorSound();
        return;
    }
    // The work may end the presenter that owns this command.
    const Ref<CommandBase> self(this);
    _Execute();
    if (self)
        Executed.Raise();
}

void CommandBase::DebugCommand() const
{
    Log::Info("This command is of type {}, and {} be executed.\nCommandRequirements :{}", TypeName(typeid(*this)),
              CanBeExecuted().Value() ? "can" : "cannot", Requirements->DebugString());
}

} // namespace vantor
