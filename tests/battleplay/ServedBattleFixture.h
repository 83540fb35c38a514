#pragma once
// A battlefield whose requests reach a service that answers as the test tells it, connected from
// the first frame; the request queue and the service are put back after each test.

#include "BattleFixture.h"
#include "backend/FakeService.h"
#include "frame/scene/PopupHostScene.h"

#include "Globals.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Loop.h"

#include <array>
#include <vector>

class ServedBattleFixture : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        plugIn(service);
    }
    void TearDown() override
    {
        Globals::heroes.clear();
        unplug();
        BattleFixture::TearDown();
    }

    // A phone-sized screen with the game's popup host, drawn once, for tests that tap through the
    // popups a purchase opens.
    void buildPopupHost()
    {
        build("Node {\n    width: 750; height: 1334\n" + popupHostScene() + "}");
        engine::Loop::instance().frame();
    }

    // The roster as the heroes screen reads it: the heroes' records, each slot's hero type (-1 for
    // none) and the slot chosen.
    static void seatRoster(std::vector<nlohmann::ordered_json> records,
                           const std::array<int, HeroesSelectionScript::slotCount>& slots, int selected)
    {
        Globals::heroes = std::move(records);
        HeroesSelectionScript::heroSelectionSlots = slots;
        HeroesSelectionScript::selectedSlot = selected;
    }

    // Merlin and Arthur on the roster, and Arthur on the field at the first tier and star.
    Hero* fieldArthur()
    {
        Globals::heroes = {{{"Type", "Merlin"}}, {{"Type", "Arthur"}}};
        Hero* arthur = Hero::MakeHero("Arthur", 0, 1, {0, 0, 0, 0, 0, 0}, field);
        Unit::playerHeroes.emplace_back(arthur);
        return arthur;
    }

    FakeService service;
};
