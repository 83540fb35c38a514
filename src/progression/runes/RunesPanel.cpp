#include "RunesPanel.h"

#include <QtCore/QPointer>

#include "Clocks.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "RunesPanelParts.h"
#include "SoundManager.h"
#include "TutorialManager.h"
#include "Unit.h"

namespace {

using namespace RunesPanelParts;

constexpr int powerPerPhase = 10;
constexpr int powerPerStar = 2;
constexpr int basePower = 4;

} // namespace

std::string RunesPanel::selectedHero()
{
    if (Hero* hero = HeroesSelectionScript::GetSelectedHero(); hero && hero->node())
        return hero->node()->objectName().toStdString();
    for (const auto& unit : Unit::playerHeroes)
        if (unit && unit->node()) return unit->node()->objectName().toStdString();
    return "Merlin";
}

int RunesPanel::runePowerLimit(const std::string& hero)
{
    const Hero* h = Main::GetHero(hero);
    // The phase, not the tier level, which stays 0: an evolved hero carries more runes, not fewer.
    int phase = h ? h->phase : 0;
    int stars = h ? h->starLvl : 1;
    return powerPerPhase * phase + powerPerStar * stars + basePower;
}

void RunesPanel::onEnable()
{
    refresh();
}

void RunesPanel::refresh()
{
    popup_.clear();
    underPopup_.clear();
    // A request still out keeps the buttons held across a visit: every one of them is answered, or
    // fails, while this panel lives, and its answer gives them back. Freed here, a second request
    // for the same rune could go before the first is answered, and a refusal of the first would then
    // put back a rune the service no longer has.
    // The last upgrade's banner belongs to the visit that saw it.
    banner_.clear();
    bannerAt_ = -1;
    // The slot chosen last, also for another hero; its rune, if any, is selected.
    selectSlot(chosenSlot_);
    // A hero shown over the limit hears why at once.
    if (const std::string hero = selectedHero(); runes().RunePower(hero) > runePowerLimit(hero))
        message(label("runes.not_enough_power"),
                filled(label("runes.not_enough_power.text"), heroName(hero)));
}

void RunesPanel::onUpdate()
{
    if (bannerAt_ < 0 || engine::Clocks::current().monotonicSeconds() - bannerAt_ < bannerSeconds) return;
    bannerAt_ = -1;
    banner_.clear();
    rebuild();
}

void RunesPanel::selectSlot(int slot)
{
    if (slot < 1 || slot > RunesManager::RunesTypes) return;
    chosenSlot_ = slot;
    selectedId_.clear();
    std::vector<RuneDisplayData> worn;
    runes().FillHeroRunes(worn, selectedHero());
    for (const RuneDisplayData& d : worn)
        if (d.SlotType == slot) selectedId_ = d.Id;
    rebuild();
}

void RunesPanel::tapRune(const QString& qid)
{
    std::string id = qid.toStdString();
    double now = engine::Clocks::current().monotonicSeconds();
    if (id == lastTapId_ && lastTapAt_ >= 0 && now - lastTapAt_ <= doubleTapSeconds) {
        lastTapAt_ = -1;
        doubleTap(id);
        return;
    }
    lastTapId_ = id;
    lastTapAt_ = now;
    auto rune = runes().GetRuneBy(id);
    if (!rune) return;
    selectedId_ = id;
    chosenSlot_ = rune->SlotType;
    rebuild();
}

double RunesPanel::clockSeconds() const
{
    return engine::Clocks::current().monotonicSeconds();
}

void RunesPanel::liftRune(const QString& qid)
{
    auto rune = runes().GetRuneBy(qid.toStdString());
    if (!rune) return;
    lifting_ = true;
    selectedId_ = rune->Id;
    chosenSlot_ = rune->SlotType;
    InGameTutorial::RuneLifted();
    rebuild();
}

void RunesPanel::landRune()
{
    if (!lifting_) return;
    lifting_ = false;
    InGameTutorial::RuneLanded();
    rebuild();
}

void RunesPanel::doubleTap(const std::string& id)
{
    auto rune = runes().GetRuneBy(id);
    if (!rune || busy_) return;
    if (!runes().WearerOf(id).empty()) {
        unequip(id);
        return;
    }
    dropOnSlot(text(id), rune->SlotType);
}

void RunesPanel::dropOnSlot(const QString& qid, int slot)
{
    std::string id = qid.toStdString();
    auto rune = runes().GetRuneBy(id);
    if (!rune || busy_ || rune->SlotType != slot) return;
    std::string hero = selectedHero();
    if (runes().WearerOf(id) == hero) return;
    std::vector<RuneDisplayData> worn;
    runes().FillHeroRunes(worn, hero);
    for (const RuneDisplayData& d : worn)
        if (d.SlotType == slot) {
            // The slot holds another rune: the player compares the two first.
            replaceId_ = id;
            selectedId_ = id;
            popup_ = "replace";
            SoundManager::PlaySound(SoundType::Popup);
            rebuild();
            return;
        }
    equip(id, slot, std::nullopt);
}

void RunesPanel::confirmReplace()
{
    if (popup_ != "replace") return;
    auto rune = runes().GetRuneBy(replaceId_);
    popup_.clear();
    if (!rune) {
        rebuild();
        return;
    }
    std::optional<std::string> displaced;
    std::vector<RuneDisplayData> worn;
    runes().FillHeroRunes(worn, selectedHero());
    for (const RuneDisplayData& d : worn)
        if (d.SlotType == rune->SlotType) displaced = d.Id;
    equip(replaceId_, rune->SlotType, displaced);
}

void RunesPanel::equip(const std::string& id, int slot, std::optional<std::string> displaced)
{
    std::string hero = selectedHero();
    auto rune = runes().GetRuneBy(id);
    runes().EquipRune(hero, id, slot);
    selectedId_ = id;
    chosenSlot_ = slot;
    busy_ = true;
    rebuild();
    NetworkHelper::EquipRune(
        hero, rune->uuid,
        [this, self = QPointer<RunesPanel>(this), id, hero] {
            if (!self) return;
            busy_ = false;
            // Power is checked once the service has the rune on; over the limit it comes off again.
            if (runes().RunePower(hero) > runePowerLimit(hero)) {
                message(label("runes.not_enough_power"),
                        filled(label("runes.not_enough_power.text"), heroName(hero)));
                unequip(id);
                return;
            }
            rebuild();
            InGameTutorial::OnApplyRune();
        },
        [this, self = QPointer<RunesPanel>(this), id, hero, slot, displaced](const std::string& error) {
            if (!self) return;
            busy_ = false;
            // The rune goes back where it lay, the displaced one back into its slot; nothing is sent.
            runes().UnequipRune(hero, id, slot);
            if (displaced && runes().GetRuneBy(*displaced)) runes().EquipRune(hero, *displaced, slot);
            largeMessage(filled(label("runes.equip_failed"), text(error)));
            rebuild();
        });
}

void RunesPanel::unequip(const std::string& id)
{
    std::string hero = runes().WearerOf(id);
    auto rune = runes().GetRuneBy(id);
    if (hero.empty() || !rune) return;
    int slot = rune->SlotType;
    runes().UnequipRune(hero, id, slot);
    busy_ = true;
    rebuild();
    NetworkHelper::UnequipRune(
        rune->uuid,
        [this, self = QPointer<RunesPanel>(this)] {
            if (!self) return;
            busy_ = false;
            rebuild();
        },
        [this, self = QPointer<RunesPanel>(this), id, hero, slot](const std::string&) {
            if (!self) return;
            busy_ = false;
            // The service still has it on the hero: so does the game.
            if (runes().GetRuneBy(id)) runes().EquipRune(hero, id, slot);
            largeMessage(label("runes.could_not_complete"));
            rebuild();
        });
}

void RunesPanel::dropOnInventory(const QString& id)
{
    if (busy_ || runes().WearerOf(id.toStdString()).empty()) return;
    unequip(id.toStdString());
}

void RunesPanel::closePopup()
{
    if (busy_) return;
    if (!popup_.empty()) SoundManager::PlaySound(SoundType::ClosePopup);
    closeTo(popup_ == "identify" ? underPopup_ : std::string());
    rebuild();
}

void RunesPanel::message(const QString& title, const QString& description)
{
    if (PopupScript* popups = PopupScript::instance()) popups->ShowInfoPopup(title, description);
}

void RunesPanel::largeMessage(const QString& description)
{
    if (PopupScript* popups = PopupScript::instance()) popups->showInfoLarge(QString(), description);
}
