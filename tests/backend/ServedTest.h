#pragma once
// A test against the fake service: a fresh loop, the service plugged into an empty request queue,
// and taken away again after the test, so that none outlives it.

#include "FakeService.h"
#include "Loop.h"

#include <gtest/gtest.h>

class ServedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        plugIn(service);
    }
    void TearDown() override { unplug(); }

    FakeService service;
};
