/*
 * Mounts the shipped resources and loads the settings once, before any test runs; the log prints
 * from errors up.
 */
#include "engine/base/Log.h"
#include "engine/serial/Resources.h"
#include "platform/storage/Settings.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    vantor::Log::PrintFrom(vantor::ELogLevel::Error);
    vantor::Resources::MountShipped();
    vantor::Settings::Load();
    return RUN_ALL_TESTS();
}
