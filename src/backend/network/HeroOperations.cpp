// The event operations of NetworkHelper for the heroes, their perks and their runes. Each says only
// its attributes and how its answer is read; the queueing options, the connection test, the logged,
// guarded and retried failures and the follow-up state report come from the event's row of the
// options table.

#include "NetworkHelper.h"

#include "AnswerDecoders.h"
#include "EventCalls.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "WireNumbers.h"

#include <cmath>

namespace {

using namespace EventCalls;
using Record = platform::Record;
namespace decode = AnswerDecoders;

// The tutorial stages at which an event carries "Tutorial" = 1.
constexpr int runeUpgradeTutorialFirst = 62;
constexpr int runeUpgradeTutorialSecond = 63;
// Used twice in RankupRune: compared directly to steer the lesson's button and its next step, and
// passed on for the "Tutorial" attribute. Changing it moves both together.
constexpr int runeRankUpTutorial = 65;
constexpr int runeIdentifyTutorial = 67;

// Gives null when the answer has no entry under the key, or a JSON null there. A success callback
// built on it can therefore receive a null rune and must check for one.
std::shared_ptr<OfflineBonusesData::Rune> runeUnder(const platform::ServiceAnswer& answer, const char* key)
{
    auto found = answer.scriptData.find(key);
    if (found == answer.scriptData.end() || found->is_null()) return nullptr;
    return decode::rune(*found);
}

} // namespace

void NetworkHelper::HeroBuy(const std::string& name, AnswerCallback onSuccess, Failure onFailed)
{
    // The lambda's plain return type makes it return a copy, so the whole answer goes on to the
    // callback undecoded, for the caller to read itself.
    Call call =
        event("HeroBuy", decoded<const platform::ServiceAnswer&>(onSuccess, [](auto& a) { return a; }),
              std::move(onFailed));
    call.attributes.add("Type", name);
    send(std::move(call));
}

// The event's row is blocking: sent by the pump, it holds the queue and puts the game in its wait
// state until it is answered.
void NetworkHelper::HeroRankUp(const std::string& heroName, int gems, Success onSuccess, Failure onFailed)
{
    Call call = event("HeroRankUp", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Name", heroName).add("Gems", gems);
    send(std::move(call));
}

void NetworkHelper::HeroRankUpPriceGet(const std::string& heroName, With<double, int> onSuccess,
                                       Failure onFailed)
{
    // Reading and telling are split: this checks and parses the prices, and returns a closure that
    // later hands them over. A malformed list throws here, before the caller has seen either
    // price.
    Decode read = [onSuccess](const platform::ServiceAnswer& answer) -> std::function<void()> {
        double mana = 0;
        int relics = 0;
        auto list = answer.scriptData.find("Response");
        // A missing or null list is no error: both prices stay 0 and the success callback still
        // gets them.
        if (list != answer.scriptData.end() && !list->is_null()) {
            // Position decides the meaning: mana comes first and relics second, and entries after
            // those two are ignored.
            if (!list->is_array() || list->size() < 2)
                throw std::runtime_error("the price list is too short");
            OfflineBonusesData::Item manaItem = decode::lootItem("Mana", decode::child((*list)[0], "Mana"));
            OfflineBonusesData::Item relicItem =
                decode::lootItem("Relics", decode::child((*list)[1], "Relics"));
            if (!manaItem || !relicItem) throw std::runtime_error("the price list has no prices");
            // Amounts arrive as text. Mana is read as a double and may have a fraction, while
            // relics must parse as a whole number.
            std::optional<double> m = rules::parseNumberText(manaItem->Amount());
            std::optional<long long> r = rules::parseIntegerText(relicItem->Amount());
            // Text that parses to infinity or NaN is refused like text that does not parse, so no
            // such price reaches the caller's arithmetic.
            if (!m || !std::isfinite(*m) || !r) throw std::runtime_error("a price is not a number");
            mana = *m;
            // Clamped before narrowing, so a price of 3000000000 becomes 2147483647 and does not
            // wrap to a negative one.
            relics = static_cast<int>(std::clamp<long long>(*r, INT32_MIN, INT32_MAX));
        }
        // Checked last, so a bad list throws even when the caller gave no callback.
        if (!onSuccess) return nullptr;
        return [onSuccess, mana, relics] { onSuccess(mana, relics); };
    };
    Call call = event("HeroRankUpPriceGet", std::move(read), std::move(onFailed));
    call.attributes.add("Hero", heroName);
    send(std::move(call));
}

// The hero's record is handed on as the service wrote it. An answer with "Hero" missing or null
// still counts as a success, with an empty optional.
void NetworkHelper::SwapHero(const std::string& hero, With<std::optional<Record>> onSuccess, Failure onFailed)
{
    Call call = event("HeroSwap",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) -> std::optional<Record> {
                                  auto found = a.scriptData.find("Hero");
                                  if (found == a.scriptData.end() || found->is_null()) return std::nullopt;
                                  return *found;
                              }),
                      std::move(onFailed));
    call.attributes.add("Hero", hero);
    send(std::move(call));
}

void NetworkHelper::ActiveSkillCast(const std::string& hero, Success onSuccess, Failure onFailed)
{
    // A recharge whose report was lost (the service failing) is reported first, or the service,
    // which counts charges from the reports alone, would find none for this cast. The cast relies
    // on that report: lost as well, it goes again ahead of the cast.
    const Hero* caster = Main::GetHero(hero);
    // An unknown hero, or one with no active skill, skips the report and the cast is still sent.
    if (Skill3* skill = caster ? caster->activeSkill() : nullptr; skill && skill->rechargeUnreported) {
        // The answer may come after the skill is destroyed. The QPointer is null by then, where a
        // raw pointer would dangle.
        QPointer<Skill3> reported(skill);
        constexpr bool castReliesOnIt = true;
        Ping(
            [reported] {
                // Cleared on the report's success, not on its sending: a cast made before that
                // answer still finds the flag set and puts another report ahead of itself.
                if (reported) reported->rechargeUnreported = false;
            },
            nullptr, castReliesOnIt);
    }
    Call call = event("ActiveSkillCast", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Hero", hero);
    send(std::move(call));
}

void NetworkHelper::PerkRankup(const std::string& hero, int node, int perk, const std::string& resource,
                               double amount, Success onSuccess, Failure onFailed)
{
    Call call = event("PerkRankup", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Hero", hero).add("Node", node).add("Perk", perk).add("Resource", resource);
    // The fraction is cut towards zero, so 1250.9 is sent as 1250. The amount stays a double until
    // it becomes text, so one beyond the range of int is not narrowed.
    call.attributes.add("Amount", rules::numberText(std::trunc(amount)));
    send(std::move(call));
}

// Unlike PerkRankup, its row does not block, so later requests may leave before this one is
// answered.
void NetworkHelper::PerkReset(const std::string& hero, int node, int amount, Success onSuccess,
                              Failure onFailed)
{
    Call call = event("PerkReset", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Hero", hero).add("Node", node).add("Amount", amount);
    send(std::move(call));
}

// The hero comes first here, but "Id" on the wire is the rune. Both are strings, so swapped
// arguments would compile unnoticed.
void NetworkHelper::EquipRune(const std::string& heroId, const std::string& runeId, Success onSuccess,
                              Failure onFailed)
{
    Call call = event("RuneEquip", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId).add("Hero", heroId);
    send(std::move(call));
}

void NetworkHelper::UnequipRune(const std::string& runeId, Success onSuccess, Failure onFailed)
{
    Call call = event("RuneUnequip", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId);
    send(std::move(call));
}

void NetworkHelper::UpgradeRune(const std::string& runeId,
                                With<std::shared_ptr<OfflineBonusesData::Rune>> onSuccess, Failure onFailed)
{
    Call call = event("RuneUpgrade", decoded(onSuccess, [](auto& a) { return runeUnder(a, "Upgrade"); }),
                      std::move(onFailed));
    call.attributes.add("Id", runeId);
    addTutorialFlag(call, {runeUpgradeTutorialFirst, runeUpgradeTutorialSecond});
    send(std::move(call));
}

void NetworkHelper::RankupRune(const std::string& runeId,
                               With<std::shared_ptr<OfflineBonusesData::Rune>> onSuccess, Failure onFailed)
{
    // At the runes lesson's rank-up step the lesson's own button is off while this is out, back on
    // after a failure, and a success shows the identify step.
    if (TutorialManager::tutorialStage() == runeRankUpTutorial) {
        InGameTutorial::RuneRankUpSent();
        // The wrapper replaces onSuccess before the call below is built from it. The caller hears
        // of the rune first, then the lesson moves on; if the caller's callback throws, the
        // identify step is not shown.
        onSuccess = [answered = std::move(onSuccess)](std::shared_ptr<OfflineBonusesData::Rune> rune) {
            if (answered) answered(std::move(rune));
            InGameTutorial::ShowRuneIdentify();
        };
        // The caller may have passed no callback, yet the lesson must still hear of the failure to
        // turn its button back on.
        onFailed = [failed = std::move(onFailed)](const std::string& error) {
            if (failed) failed(error);
            InGameTutorial::RuneRankUpFailed();
        };
    }
    Call call = event("RuneRankUp", decoded(onSuccess, [](auto& a) { return runeUnder(a, "RankUp"); }),
                      std::move(onFailed));
    call.attributes.add("Id", runeId);
    addTutorialFlag(call, {runeRankUpTutorial});
    send(std::move(call));
}

void NetworkHelper::RerollRune(const std::string& runeId, Success onSuccess, Failure onFailed)
{
    Call call = event("RuneReroll", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId);
    send(std::move(call));
}

// Shares its event with the overload above, which sends the rune's id alone. An unset gems or
// freeRerolls leaves its attribute out, while one set to 0 is sent as 0.
void NetworkHelper::RerollRune(const std::string& runeId, Record properties, std::optional<int> gems,
                               std::optional<int> freeRerolls, Success onSuccess, Failure onFailed)
{
    Call call = event("RuneReroll", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId).add("Properties", std::move(properties));
    if (gems) call.attributes.add("Gems", *gems);
    if (freeRerolls) call.attributes.add("FreeRerolls", *freeRerolls);
    send(std::move(call));
}

void NetworkHelper::IdentifyRuneProperty(const std::string& runeId, int propertyIndex, Success onSuccess,
                                         Success onFail)
{
    Call call = event("RuneIdentifyProperty", plain(std::move(onSuccess)), withoutText(std::move(onFail)));
    // The index goes as text, so 2 is sent as "2", unlike the node and perk in PerkRankup, which
    // are added as integers.
    call.attributes.add("Id", runeId).add("PropertyId", std::to_string(propertyIndex));
    addTutorialFlag(call, {runeIdentifyTutorial});
    send(std::move(call));
}
