#pragma once
// A battlefield for the battle's scene tests: the shipped enemy, stage, hero and registry tables,
// stage settings with plain numbers, and a field node to make fighters on.

#include "Config.h"
#include "Enemy.h"
#include "EnemyProperties.h"
#include "GameLoop.h"
#include "Globals.h"
#include "PrefabReferences.h"
#include "SceneFixture.h"
#include "Stage.h"
#include "TempPreferences.h"
#include "TestClock.h"
#include "TextResources.h"
#include "TutorialManager.h"

#include "Animator.h"
#include "Random.h"

#include "ConfigParser.h"
#include <gtest/gtest.h>

#include <fmt/format.h>

// Stage settings that keep the numbers plain: health 100 and damage 10 at every stage, and every
// drop chance its own small number.
inline std::string stageSettings()
{
    std::string text = "stages.enemies.health.start.value;100\nstages.enemies.attack.damage.start.value;10\n"
                       "stages.drops.gold.start.value;5\n";
    for (const char* d : {"normal", "nightmare", "hell"}) {
        for (const char* growth : {"enemies.health", "enemies.attack.damage", "drops.gold"})
            text += fmt::format("stages.{}.exponential.{};1\n", growth, d);
        for (const char* kind : {"mana", "gems", "dust", "relics", "runes", "chests", "ad", "goblin_loot"})
            text += fmt::format("stages.loot.base.chance.{}.{};0.01\n", kind, d);
    }
    for (const char* kind : {"mana", "gems", "dust", "relics", "runes", "chests", "crystals"})
        text += fmt::format("boss.stages.loot.base.chance.{};0.5\n", kind);
    for (const char* stat : {"health", "damage"})
        for (const char* level : {"low", "medium", "high"})
            text +=
                fmt::format("boss.stage.modifier.{}.{}.weight;1\nboss.stage.modifier.{}.{}.multiplier;2\n",
                            stat, level, stat, level);
    return text;
}

// A fighter's health in the cast's tests: enough to outlast any run of blows they deal.
inline constexpr double sturdy = 1e12;

// Makes a fighter take every blow whole and last: no dodge, miss or regeneration, every defence
// entry letting the blow through, the pure one counting what it takes away.
inline void makeSturdy(Unit& unit)
{
    unit.setMaxHealth(sturdy);
    unit.setHealth(sturdy);
    unit.dodge = 0;
    unit.miss = 0;
    unit.regen = 0;
    for (auto& [key, defence] : unit.defense)
        defence->setFloatVal(key == Unit::pureDamage ? 0 : 1);
}

// A fighter of the heroes' side that takes every hit and counts them.
class Target : public Unit
{
public:
    Target()
    {
        makeUnit();
        setMaxHealth(1e9);
        setHealth(1e9);
    }
    int hits = 0;
    bool takeDamage(Unit*, double, const std::string&, bool) override
    {
        ++hits;
        return false;
    }
};

class BattleFixture : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        TextResources::setReader([](const std::string& path) {
            if (path == "config/stagesettings") return stageSettings();
            return TextResources::readBuiltIn(path);
        });
        Config::parseStageSettings();
        Stage::parse();
        EnemyProperties::parse();
        Config::prefabRefs = PrefabReferences::load("config/PrefabReferences");
        ConfigParser::props = {};
        ConfigParser::parse(ConfigParser::props, "config/properties", ';');
        ConfigParser::skills = {};
        ConfigParser::parse(ConfigParser::skills, "config/skills", ';');
        TutorialManager::setTutorialStage(1000);
        Globals::setStage(12);
        engine::Random::game().seed(3);
        field = build("Node { width: 750; height: 1334 }");
    }
    void TearDown() override
    {
        Enemy::enemies.clear();
        Unit::playerHeroes.clear();
        TextResources::setReader({});
        SceneFixture::TearDown();
    }

    Enemy* make(const std::string& type)
    {
        Enemy* enemy = Enemy::MakeEnemy(type, {8, 0}, field);
        Enemy::enemies.emplace_back(enemy);
        return enemy;
    }

    TempPreferences store;
    QQuickItem* field = nullptr;
};
