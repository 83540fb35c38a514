#pragma once
// The world map's buildings against the fake service: a fresh loop, no building known yet, the
// service plugged into an empty request queue, and taken away again after the test.

#include "FakeService.h"
#include "Loop.h"
#include "ResourceBuildingManager.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

class BuildingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        ResourceBuildingManager::resetForTests();
        plugIn(service);
    }
    void TearDown() override { unplug(); }

    TempPreferences prefs;
    FakeService service;
};
