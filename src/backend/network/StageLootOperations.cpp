// The fight's loot on the service: the table of what the current stage may drop, that of a loot
// goblin just killed, and the merge of one kind of it once the battle has dropped and credited it.

#include "NetworkHelper.h"

#include "AnswerDecoders.h"
#include "GameLoop.h"
#include "Globals.h"
#include "NetworkClient.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "WireNumbers.h"

#include <algorithm>
#include <stdexcept>

std::string_view NetworkHelper::tutorialLootCase(int tutorialStage, int stage)
{
    if (tutorialStage == 25 && stage == 10) return "TutorialChest";
    // The lesson's rune goes with every boss stage from 30 on, so a player who passed 30 before
    // the lesson came still meets it.
    if (tutorialStage == 55 && stage >= 30 && stage % 10 == 0) return "TutorialRune";
    // The rank-up lesson's relics likewise go with every boss stage from 40 on until they are paid.
    if (tutorial::bossPaysLessonRelics(tutorialStage, stage)) return "TutorialRelics";
    return {};
}

namespace {

constexpr std::string_view stageLootKey = "GetEnemyStageLoot";

// Each ask for a stage's loot empties the table, and the server pays a drop from the bundle it made
// last. While another ask waits in the queue or is out, the server's bundle will be that one's: an
// answer then would fill the table with a bundle whose drops the server pays from another, so it is
// left unread, and the last ask's answer fills it.
bool anotherStageLootAsk()
{
    const auto isAsk = [](const QueuedRequest& request) { return request.key == stageLootKey; };
    const NetworkClient& client = NetworkClient::instance();
    return std::ranges::any_of(client.queue(), isAsk) || client.anyOut(isAsk);
}

// A stage's or a goblin's loot, read whole before the table is touched.
StageLootTable readLoot(StageLootTable table, const platform::Record& record, bool goblin)
{
    using namespace AnswerDecoders;
    for (const char* key : {"Mana", "Dust", "Gems"})
        if (Item item = lootItem(key, value(record, key))) table[key] = item;
    for (const char* key : {"Crystals", "Relics"}) {
        // A goblin always carries both; a stage only when it has them.
        if (!goblin && !record.contains(key)) continue;
        if (Item item = lootItem(key, value(record, key))) table[key] = item;
    }
    if (!goblin && record.contains("Ad") && !record.at("Ad").is_null()) {
        if (!record.at("Ad").is_object()) throw std::runtime_error("an ad offer is not a record");
        table["Ad"] =
            std::make_shared<OfflineBonusesData::AdDrop>(OfflineBonusesData::readAdDrop(record.at("Ad")));
    }
    if (auto runes = record.find("Rune"); runes != record.end() && runes->is_array()) {
        StageLootTable::Runes list;
        for (const platform::Record& r : *runes)
            if (auto offered = rune(r)) list.push_back(std::move(offered));
        table["Rune"] = std::move(list);
    }
    if (auto chests = record.find("Chest"); chests != record.end() && chests->is_array()) {
        StageLootTable::Chests list;
        for (const platform::Record& r : *chests)
            list.push_back(chestSlot(r));
        table["Chest"] = std::move(list);
    }
    return table;
}

} // namespace

void NetworkHelper::GetEnemyStageLoot(bool retry)
{
    if (!connected()) return;
    Globals::ResetEnemyStageLoot();
    const std::string_view tutorialCase =
        tutorialLootCase(TutorialManager::tutorialStage(), Globals::stage());
    EventCall call(stageLootKey);
    call.attributes.add("Stage", Globals::stage());
    if (!tutorialCase.empty()) call.attributes.add(tutorialCase, 1);
    call.asked = !tutorialCase.empty();
    call.atHead = retry;
    call.decode = [](const platform::ServiceAnswer& answer) -> std::function<void()> {
        StageLootTable table = readLoot(Globals::enemyStageLoot,
                                        AnswerDecoders::child(answer.scriptData, "EnemyStageLoot"), false);
        return [table = std::move(table)] {
            if (!anotherStageLootAsk()) Globals::enemyStageLoot = table;
        };
    };
    call.again = [] { GetEnemyStageLoot(true); };
    queueEvent(std::move(call));
}

void NetworkHelper::GetGoblinLoot()
{
    if (!connected()) return;
    GameLoop::setGameStateProperty(GameLoop::GameState::wait);
    for (const char* key : {"Mana", "Dust", "Gems", "Crystals", "Relics", "Rune", "Chest"})
        Globals::goblinLoot.clear(key);
    EventCall call("GetGoblinStageLoot");
    call.attributes.add("Stage", Globals::stage());
    call.decode = [](const platform::ServiceAnswer& answer) -> std::function<void()> {
        StageLootTable table =
            readLoot(Globals::goblinLoot, AnswerDecoders::child(answer.scriptData, "GoblinStageLoot"), true);
        return [table = std::move(table)] {
            Globals::goblinLoot = table;
            GameLoop::setGameStateProperty(GameLoop::GameState::createWave);
        };
    };
    // Whatever the answer, the fight goes on with a new wave.
    call.onFailed = [](const std::string&) {
        GameLoop::setGameStateProperty(GameLoop::GameState::createWave);
    };
    queueEvent(std::move(call));
}

namespace {

// What a merge takes out of the table, kept with the request until its answer gives the ids.
struct Kept
{
    StageLootTable::Runes runes;
    StageLootTable::Chests chests;
};

std::function<void()> assignIds(const std::string& loot, const Kept& kept,
                                const platform::ServiceAnswer& answer)
{
    if (loot != "Rune" && loot != "Chest") return nullptr;
    const bool runes = loot == "Rune";
    const platform::Record& ids = AnswerDecoders::child(answer.scriptData, runes ? "RuneIds" : "ChestIds");
    if (!ids.is_array()) throw std::runtime_error("the merged ids are not a list");
    if (runes) {
        StageLootTable::Runes merged;
        for (std::size_t i = 0; i < std::min(kept.runes.size(), ids.size()); ++i) {
            // A copy, so that a retry still holds the runes as offered.
            auto rune = std::make_shared<OfflineBonusesData::Rune>(*kept.runes[i]);
            rune->Id = AnswerDecoders::text(ids[i], "$oid");
            merged.push_back(std::move(rune));
        }
        return [merged = std::move(merged)] {
            for (const auto& rune : merged)
                if (NetworkHelper::onRuneMerged) NetworkHelper::onRuneMerged(rune);
        };
    }
    StageLootTable::Chests merged(kept.chests.begin(),
                                  kept.chests.begin() + std::min(kept.chests.size(), ids.size()));
    for (std::size_t i = 0; i < merged.size(); ++i) {
        merged[i].Id = AnswerDecoders::integer(ids[i], "Id");
        merged[i].Tutorial = ids[i].is_object() && ids[i].value("Tutorial", false);
    }
    return [merged = std::move(merged)] {
        for (const RewardChest& chest : merged) {
            Globals::chests.push_back(chest);
            Globals::Events::OnChestCollect.emit(0);
        }
    };
}

void mergeLoot(const std::string& loot, bool fromGoblin, bool retry, std::optional<double> boost, Kept kept,
               bool tutorialCase)
{
    using Call = NetworkHelper::EventCall;
    Call call(fromGoblin ? "MergeGoblinDropLoot" : "MergeEnemyDropLoot");
    call.attributes.add("Loot", loot);
    if (boost) call.attributes.add("Boost", rules::numberText(*boost));
    call.asked = tutorialCase;
    call.atHead = retry;
    call.decode = [loot, kept](const platform::ServiceAnswer& answer) {
        return assignIds(loot, kept, answer);
    };
    call.again = [loot, fromGoblin, boost, kept, tutorialCase] {
        mergeLoot(loot, fromGoblin, true, boost, kept, tutorialCase);
    };
    NetworkHelper::queueEvent(std::move(call));
}

} // namespace

void NetworkHelper::MergeEnemyDropLoot(const std::string& loot, bool fromGoblin, bool retry,
                                       std::optional<double> manaBoost)
{
    if (!connected()) return;
    StageLootTable& table = fromGoblin ? Globals::goblinLoot : Globals::enemyStageLoot;
    Kept kept;
    // The kind is taken out now: the battle has shown and credited it, and it merges once.
    if (auto* runes = std::get_if<StageLootTable::Runes>(&table[loot])) kept.runes = *runes;
    if (auto* chests = std::get_if<StageLootTable::Chests>(&table[loot])) kept.chests = *chests;
    table.clear(loot);
    const bool tutorialCase = !tutorialLootCase(TutorialManager::tutorialStage(), Globals::stage()).empty();
    mergeLoot(loot, fromGoblin, retry, loot == "Mana" ? manaBoost : std::nullopt, std::move(kept),
              tutorialCase);
}
