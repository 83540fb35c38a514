// The swap: a hero of a roster slot sends its partner in. What the perks and runes lay on the hero
// comes off before the service is asked; its answer brings the newcomer, whose record, perks and runes
// take the leaver's place, and a refusal or an answer the game cannot read puts everything back.

#include "Hero.h"

#include "Animator.h"
#include "Loop.h"

#include "Config.h"
#include "DestroyScript.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "InGameTutorial.h"
#include "JourneyBook.h"
#include "NetworkHelper.h"
#include "ObjectTemplate.h"
#include "PerksManager.h"
#include "PerksPanel.h"
#include "PrefabReferences.h"
#include "Rig.h"
#include "RigPart.h"
#include "RunesManager.h"
#include "TutorialManager.h"

#include <algorithm>

namespace {

constexpr const char* riseState = "Rise";
constexpr int swapSkillIndex = 1;
// The eclipse lesson's step that waits for the player's first swap.
constexpr int swapLessonStage = -111;
constexpr double teleportFxSeconds = 1;
constexpr double teleportInSeconds = 0.8;
// A newcomer of a swap cannot be sent away again at once.
constexpr float swappedInActivation = 2;

} // namespace

Skill2* Hero::swapGesture() const
{
    return static_cast<Skill2*>(skills_[swapSkillIndex].data());
}

bool Hero::isSwapping() const
{
    const Skill2* gesture = swapGesture();
    return swapAsked_ || (gesture && gesture->swapping);
}

void Hero::rise()
{
    if (animator && animator->hasState(riseState)) animator->play(riseState);
}

void Hero::spawnTeleportFx()
{
    const auto& refs = Config::prefabRefs;
    if (!refs || !refs->heroTeleport.obj || !node()) return;
    QQuickItem* item = refs->heroTeleport.obj->instantiate(node());
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) ending = engine::Behaviour::attach<DestroyScript>(item);
    ending->destroyAfter(teleportFxSeconds);
}

void Hero::MakeInvisibe(bool invisible)
{
    if (auto* rig = qobject_cast<engine::Rig*>(node()))
        for (int i = 0; i < rig->partCount(); ++i)
            rig->partAt(i)->setVisible(!invisible);
    if (uiContainer) uiContainer->setVisible(!invisible);
    if (statusFx) statusFx->setVisible(!invisible);
}

void Hero::TeleportIn()
{
    MakeInvisibe(true);
    start(teleportIn(), "teleportIn");
}

engine::Routine Hero::teleportIn()
{
    spawnTeleportFx();
    co_await engine::Seconds{teleportInSeconds};
    MakeInvisibe(false);
    if (Skill2* gesture = swapGesture()) gesture->swapping = false;
    rise();
    if (animator) animator->setBool("attack", GameLoop::enemiesVisible);
}

void Hero::Swap()
{
    if (Skill2* gesture = swapGesture()) gesture->leavingShown = false;
    if (swapAsked_) return;
    const std::string leaving = name();
    // A rank-up on its way may be an evolution, which makes him anew and ends this form: the swap's
    // answer would find no one, and the service would bench the new form while the field kept it.
    // He stays, as after a refusal.
    if (NetworkHelper::rankUpUnderWay(leaving)) {
        TeleportIn();
        return;
    }
    if (TutorialManager::tutorialStage() == swapLessonStage) InGameTutorial::ShowHeroSwapFinalHint();
    MakeInvisibe(true);
    // What the perks and runes lay on the hero comes off before the service is asked; it is kept,
    // so that a refusal can put it back.
    PerksManager& perks = PerksPanel::PerksModel();
    nlohmann::ordered_json perkLevels = nlohmann::ordered_json::array();
    for (int i = 0; i < PerksManager::StoredNodes; ++i) {
        int left = 0;
        int right = 0;
        perks.GetPerksPairProgress(leaving, i, left, right);
        perkLevels.push_back({{"Left", left}, {"Right", right}});
    }
    perks.ResetAndRemovePerkBuffs(leaving);
    if (RunesManager::exists()) RunesManager::instance().RemoveRuneBuffs(leaving);
    swapAsked_ = true;
    QPointer<Hero> self(this);
    NetworkHelper::SwapHero(
        leaving,
        [self, perkLevels](const std::optional<nlohmann::ordered_json>& record) {
            if (self) self->swapSucceeded(record, perkLevels);
        },
        [self, perkLevels](const std::string& error) {
            if (self) self->undoSwap(perkLevels);
            NetworkHelper::NotifyError("HeroSwap", error);
        });
    HeroesSelectionScript::SwapMoved();
}

void Hero::swapSucceeded(const std::optional<nlohmann::ordered_json>& record,
                         const nlohmann::ordered_json& perkLevels)
{
    Hero* coming = nullptr;
    try {
        if (record) coming = ParseHero(*record, node() ? node()->parentItem() : nullptr);
        if (!coming) {
            NetworkHelper::NotifyError("HeroSwap.ParseHero", record ? record->dump() : "Response is null");
            throw std::runtime_error("the answer made no hero");
        }
        if (record->value("ResetSkills", false)) coming->ResetSkills();
        const std::string newcomer = coming->name();
        PerksManager& perks = PerksPanel::PerksModel();
        if (auto list = record->find("PerkLevels"); list != record->end() && list->is_array())
            perks.ParsePerks(newcomer, *list);
        if (auto runes = record->find("Runes");
            runes != record->end() && runes->is_array() && RunesManager::exists())
            for (const auto& rune : *runes)
                RunesManager::instance().AddAndEquipRune(*OfflineBonusesData::readRune(rune));
        coming->ApplyGlobalBuffs();
        coming->TeleportIn();
        if (Skill2* gesture = coming->swapGesture()) gesture->swapActivation = swappedInActivation;

        // The roster follows: the account's record, the owned kinds and the slots.
        const std::string leaving = name();
        JourneyBook::noteSwappedOut(type, phase);
        nlohmann::ordered_json kept = *record;
        kept.erase("Runes");
        kept.erase("ResetSkills");
        auto& records = Globals::heroes;
        auto old =
            std::ranges::find_if(records, [&](const auto& r) { return r.value("Type", "") == leaving; });
        if (old != records.end())
            *old = std::move(kept);
        else
            records.push_back(std::move(kept));
        std::erase(Globals::heroesByType, type);
        if (std::ranges::find(Globals::heroesByType, coming->type) == Globals::heroesByType.end())
            Globals::heroesByType.push_back(coming->type);
        HeroesSelectionScript::UpdateSlotsFromRecords();
        std::erase_if(playerHeroes, [this](const QPointer<Unit>& u) { return u.data() == this; });
        playerHeroes.emplace_back(coming);
        // Its runes were worn before it stood on the field, where their effects are looked up.
        if (RunesManager::exists()) RunesManager::instance().RefreshEffects(newcomer);
    } catch (const std::exception& e) {
        if (coming && coming->node()) {
            std::erase_if(playerHeroes, [coming](const QPointer<Unit>& u) { return u.data() == coming; });
            coming->node()->deleteLater();
        }
        undoSwap(perkLevels);
        NetworkHelper::NotifyError("HeroSwap", e.what());
        return;
    }
    HeroesSelectionScript::SwapMoved();
    if (node()) engine::Loop::instance().destroyLater(node());
}

void Hero::undoSwap(const nlohmann::ordered_json& perkLevels)
{
    swapAsked_ = false;
    const std::string here = name();
    PerksManager& perks = PerksPanel::PerksModel();
    perks.ParsePerks(here, perkLevels);
    perks.InitModifiers();
    if (RunesManager::exists()) RunesManager::instance().RefreshEffects(here);
    TeleportIn();
    HeroesSelectionScript::SwapMoved();
}

void Hero::ApplyGlobalBuffs()
{
    JourneyBook::applyBonusesForNewHero(*this);
    PerksPanel::PerksModel().InitModifiers();
}
