#pragma once

#include "model/ModelManager.h"
#include "support/DefinitionTest.h"

namespace vantor {

/// The plain definition and a new player, without a cloud.
class PlayerTest : public DefinitionTest {
protected:
    PlayerTest()
    {
        Build(R"({"ModelManager": {"useAWS": false}})");
        ModelManager::Instance().Init({}, false, {});
    }

    static IModel& Player() { return CurrentModel(); }
};

} // namespace vantor
