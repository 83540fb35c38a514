#pragma once
// The world map's buildings against the fake service: a fresh loop, no building known yet, the
// service plugged into an empty request queue, and taken away again after the test.

#include "ResourceBuildingManager.h"
#include "ServedTest.h"
#include "frame/TempPreferences.h"

class BuildingFixture : public ServedTest
{
protected:
    void SetUp() override
    {
        ResourceBuildingManager::resetForTests();
        ServedTest::SetUp();
    }

    TempPreferences prefs;
};
