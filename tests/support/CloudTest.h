#pragma once

#include "platform/cloud/DynamoTables.h"
#include "platform/cloud/EmbeddedTables.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/SceneTest.h"

namespace vantor {

/// Runs a test on each backend of the cloud tables. DynamoDB's is shared between tests, so they use keys of their own.
class CloudTest : public SceneTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "embedded") {
            tables = std::make_unique<EmbeddedTables>(DataFolder::PathOf("cloud.db"));
            return;
        }
        const char* endpoint = std::getenv("VANTOR_TEST_DYNAMODB");
        if (!endpoint)
            GTEST_SKIP() << "./dev test starts a DynamoDB";
        Settings::Apply(Json::Object({{"cloud", Json::Object({{"backend", GetParam()}, {"endpoint", endpoint}})}}));
        tables = std::make_unique<DynamoTables>(AWSSettings::Current());
    }

    /// The same tables as the game's, reached behind its back.
    std::unique_ptr<ICloudTables> tables;
};

#define ON_BOTH_BACKENDS(Suite)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Cloud, Suite, testing::Values("embedded", "dynamodb"),                                    \
                             [](auto info) { return info.param; })

} // namespace vantor
