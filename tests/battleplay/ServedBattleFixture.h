#pragma once
// A battlefield whose requests reach a service that answers as the test tells it, connected from
// the first frame; the request queue and the service are put back after each test.

#include "BattleFixture.h"
#include "backend/FakeService.h"

#include "GameServices.h"
#include "NetworkClient.h"

class ServedBattleFixture : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        NetworkClient::instance().resetForTests();
        GameServices::install({nullptr, nullptr, &service});
        NetworkClient::instance().setConnected();
    }
    void TearDown() override
    {
        NetworkClient::instance().resetForTests();
        GameServices::install({});
        BattleFixture::TearDown();
    }

    FakeService service;
};
