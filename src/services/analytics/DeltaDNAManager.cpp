#include "services/analytics/DeltaDNAManager.h"

#include "engine/base/Log.h"

namespace vantor {

void DeltaDNAManager::RecordEvent(std::string_view eventName, Json parameters)
{
    Log::Info("{} {}", eventName, parameters.Dump());
}

} // namespace vantor
