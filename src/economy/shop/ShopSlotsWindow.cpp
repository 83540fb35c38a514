/*
 * Builds the slot cards and skill rows as variant maps for QML and turns taps on them into
 * purchases. Init lays both lists afresh when the tab is enabled and after a purchase, while
 * onUpdate acts only when the gems at hand differ from laidGems_. A tap opens the popup host's
 * purchase popup, and the success callback raises the owned count before calling Init, so that the
 * new maps show the next slot. Slot counts live in Globals, skill charges in each Hero.
 */
#include "ShopSlotsWindow.h"

#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "JourneyBook.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "PopupScript.h"
#include "PurchaseSlotPopup.h"
#include "Shop.h"
#include "Skill.h"

#include "Vocabulary.h"

#include <algorithm>

namespace {

constexpr SlotType cardTypes[] = {SlotType::Chests, SlotType::Journeys, SlotType::Bosses, SlotType::Loot};
// A skill row's background by the charges bought.
constexpr const char* rowLooks[] = {"bronze", "silver", "gold"};

void raise(SlotType type)
{
    // This is a copy, so the raised count takes effect only when setSlots writes the whole record
    // back.
    Slots slots = Globals::slots();
    switch (type) {
    case SlotType::Loot:
        ++slots.Loot;
        break;
    case SlotType::Chests:
        ++slots.Chests;
        break;
    case SlotType::Journeys:
        ++slots.Journeys;
        break;
    case SlotType::Bosses:
        ++slots.Bosses;
        break;
    // Skill charges have no count here; OnClickSkill raises them on the hero.
    case SlotType::Skills:
        break;
    }
    Globals::setSlots(slots);
    // The journeys panel follows the owned count: the bought slot opens there at once.
    if (type == SlotType::Journeys) JourneyBook::slotBought();
}

QString skillNameOf(const Hero* hero)
{
    const Skill3* skill = hero ? hero->activeSkill() : nullptr;
    return skill ? QString::fromStdString(skill->skillName) : QString();
}

// A label key, or the text itself where the labels have none: what a player reads for it.
QString shownKey(const std::string& key, const QString& otherwise)
{
    const QString k = QString::fromStdString(key);
    return engine::Localizer::instance().tr(k) != k ? k : otherwise;
}

// The hero's active skill as its labels name it in the player's language.
QString skillTitleOf(const Hero* hero)
{
    const Skill3* skill = hero ? hero->activeSkill() : nullptr;
    if (!skill) return QString();
    return shownKey(Skill::titleKey(hero->name(), skill->skillName),
                    QString::fromStdString(skill->skillName));
}

} // namespace

void ShopSlotsWindow::onEnable()
{
    Init();
}

void ShopSlotsWindow::onUpdate()
{
    // Gems spent, won, or let go by a purchase answered or refused, move the cards' and rows' red.
    if (Shop::gemsAtHand() == laidGems_) return;
    // layCards also stores the new gem count in laidGems_, which stops this work from repeating at
    // the next update. The rows keep their contents and only have their affordable mark renewed.
    layCards();
    markAffordable(skillRows_);
    Q_EMIT changed();
}

void ShopSlotsWindow::markAffordable(QVariantList& rows)
{
    for (QVariant& value : rows) {
        // toMap returns a copy, so the changed map has to be put back into the list. Locked and
        // unlearned rows carry the price -1 and full rows 0, so they are marked affordable even
        // with no gems; the row's state tells whether it sells anything.
        QVariantMap row = value.toMap();
        row["affordable"] = Shop::gemsAtHand() >= row["price"].toInt();
        value = row;
    }
}

void ShopSlotsWindow::layCards()
{
    laidGems_ = Shop::gemsAtHand();
    slotCards_.clear();
    for (SlotType type : cardTypes)
        slotCards_.push_back(slotCard(type, Shop::ownedSlots(type)));
}

QVariantMap ShopSlotsWindow::slotCard(SlotType type, int ownedSlots)
{
    // With a maximum of 4 and 3 owned, 4 < 4 is false and the card sells slot 4. With 4 owned, 4 <
    // 5 is true and the card stays on slot 4 as maxed.
    const bool maxed = Globals::MaxSlotNumber(type) < ownedSlots + 1;
    const int id = maxed ? ownedSlots : ownedSlots + 1;
    SlotPopupValues values;
    QString bonus;
    // An exception from the values or the texts costs the card only what was not yet read; the
    // card itself is still built, so the other cards are laid too.
    try {
        // A kind with a maximum of 0 and none owned is maxed with id 0, so the lookup asks for
        // slot 1 instead.
        values = Globals::GetSlotPopupValues(std::max(id, 1), type, "");
        bonus = PurchaseSlotPopup::textsOf(type, id, values).bonus;
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("A slot card has no texts: ") + e.what());
    }
    return {
        {"type", static_cast<int>(type)},
        {"id", id},
        {"maxed", maxed},
        {"title", engine::Localizer::instance().tr(
                      QStringLiteral("shop.slot.%1.title").arg(QString::fromStdString(slotKindKey(type))))},
        {"bonus", bonus},
        {"price", values.price},
        // Less what the purchases on their way hold, which a tap finds spent.
        {"affordable", Shop::gemsAtHand() >= values.price},
        {"owned", ownedSlots},
        {"image", PurchaseSlotPopup::imageOf(type)}};
}

void ShopSlotsWindow::Init()
{
    layCards();
    SetupChargeItems();
    Q_EMIT changed();
}

QVariantMap ShopSlotsWindow::lockedRow(int row)
{
    // An empty roster place opens with either of the two heroes who share it.
    const auto& localizer = engine::Localizer::instance();
    // Row 3 asks for names 5 and 6. Row 0 asks for -1 and 0, and the clamp turns both into 0,
    // since at() would throw for the negative index.
    auto heroName = [&localizer](int index) {
        const QString name = QString::fromStdString(
            std::string(rules::Util::heroNames.at(static_cast<std::size_t>(std::max(index, 0)))));
        return localizer.tr(QStringLiteral("heroes.%1.name").arg(name.toLower()));
    };
    return {
        {"row", row},
        {"state", "locked"},
        {"hero", QString()},
        {"skill", QString()},
        {"skillTitle", QString()},
        {"price", -1},
        {"level", 0},
        {"portrait", QString()},
        {"unlock",
         localizer.tr(QStringLiteral("shop.slots.recruit")).arg(heroName(2 * row - 1), heroName(2 * row))}};
}

QVariantMap ShopSlotsWindow::chargeRow(const Hero* hero)
{
    // Starting from the locked row gives every key a default, so the early return below leaves an
    // unlearned row with no hero name and the price -1.
    QVariantMap row = lockedRow(hero->selectionSlot);
    const Skill3* skill = hero->activeSkill();
    row["skill"] = skillNameOf(hero);
    row["skillTitle"] = skillTitleOf(hero);
    // Level 0 already counts as learned; only a negative level does not.
    if (!skill || skill->level < 0) {
        row["state"] = "unlearned";
        row["unlock"] = engine::Localizer::instance().tr(QStringLiteral("shop.slots.learn"));
        return row;
    }
    row.remove("unlock");
    const int charges = std::max(1, hero->skillSlotsNumber);
    row["hero"] = QString::fromStdString(hero->name());
    row["portrait"] = QStringLiteral("portraits/%1-%2.svg")
                          .arg(QString::fromStdString(hero->name()).toLower())
                          .arg(std::clamp(hero->phase, 0, 2));
    row["charges"] = charges;
    // One charge is the base and up to mostCharges more are sold, so a hero ends with 4. With 1
    // charge the row sells number 2 in bronze, with 3 it sells number 4 in gold, and with 4 it is
    // full. The level stays within 0 to 2, as rowLooks needs.
    if (charges > mostCharges) {
        row["state"] = "full";
        row["price"] = 0;
        row["level"] = 2;
    } else {
        row["state"] = "buyable";
        row["price"] = Shop::GetSlotPrice(charges + 1, SlotType::Skills);
        // Less what the purchases on their way hold, as the cards above weigh it.
        row["affordable"] = Shop::gemsAtHand() >= row["price"].toInt();
        row["level"] = charges - 1;
    }
    row["look"] = QString::fromLatin1(rowLooks[row["level"].toInt()]);
    return row;
}

void ShopSlotsWindow::SetupChargeItems()
{
    QVariantList rows;
    // Every place starts locked, and the heroes found then overwrite their own places.
    for (int k = 0; k < rowCount; ++k)
        rows.push_back(lockedRow(k));
    for (Hero* hero : Main::GetAllHeroes()) {
        if (!hero || hero->selectionSlot < 0 || hero->selectionSlot >= rowCount) continue;
        // This changes the hero itself, not just the row: the first charge is given, so the first
        // one sold is number 2.
        if (hero->skillSlotsNumber <= 0) hero->SetSlotsNumber(1);
        rows[hero->selectionSlot] = chargeRow(hero);
    }
    skillRows_ = rows;
}

void ShopSlotsWindow::OnClickSlot(int typeIndex)
{
    const auto type = static_cast<SlotType>(typeIndex);
    // The card is worked out again from the slots owned now, so the id sold doesn't depend on when
    // the shown cards were laid.
    const QVariantMap card = slotCard(type, Shop::ownedSlots(type));
    if (card["maxed"].toBool()) return;
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    QPointer<ShopSlotsWindow> self(this);
    popups->showPurchaseSlotPopup(
        card["id"].toInt(), type, "",
        [self, type] {
            // The slot is paid for by now, so the count rises even if the window is gone; only the
            // new layout needs the window.
            raise(type);
            if (self) self->Init();
        },
        [](const std::string&) {});
}

void ShopSlotsWindow::ShowSkillLockedMessage(const QVariantMap& row)
{
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    const auto& localizer = engine::Localizer::instance();
    if (row["state"] == "unlearned") {
        popups->ShowInfoPopup(QStringLiteral("shop.skill_locked.title"),
                              localizer.tr(QStringLiteral("shop.skill_locked.upgrade"))
                                  .arg(localizer.tr(row["skillTitle"].toString())));
        return;
    }
    // Roster place k is shared by two heroes, named in the player's language.
    const int id = row["row"].toInt() + 1;
    // Row 3 gives id 4 and so names 5 and 6, the same pair lockedRow shows for it.
    auto heroName = [&localizer](std::size_t index) {
        const QString name = QString::fromStdString(std::string(rules::Util::heroNames.at(index)));
        return localizer.tr(QStringLiteral("heroes.%1.name").arg(name.toLower()));
    };
    popups->ShowInfoPopup(QStringLiteral("shop.skill_locked.title"),
                          localizer.tr(QStringLiteral("shop.skill_locked.recruit"))
                              .arg(heroName(2 * id - 3), heroName(2 * id - 2)));
}

void ShopSlotsWindow::OnClickSkill(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= skillRows_.size()) return;
    const QVariantMap row = skillRows_[rowIndex].toMap();
    const QString state = row["state"].toString();
    if (state == "full") return;
    if (state != "buyable") {
        ShowSkillLockedMessage(row);
        return;
    }
    const std::string heroType = row["hero"].toString().toStdString();
    Hero* hero = Main::GetHero(heroType);
    // The hero may have changed since the row was laid, so the limit is tested again on the hero
    // itself.
    if (!hero || hero->skillSlotsNumber > mostCharges) return;
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    const std::string skill = row["skill"].toString().toStdString();
    QPointer<ShopSlotsWindow> self(this);
    popups->showPurchaseSkillSlotPopup(
        hero->skillSlotsNumber + 1, skill, heroType, row["skillTitle"].toString().toStdString(),
        [self, heroType] {
            // Runs when the player confirms, before anything is bought. The hero is looked up by
            // name again here and in the answer, so no pointer is held while waiting.
            Hero* buyer = Main::GetHero(heroType);
            if (!buyer) return;
            Shop::BuySkillSlot(buyer->skillSlotsNumber + 1, heroType, [self, heroType] {
                // The charge is added only once the purchase has succeeded, and also when the
                // window no longer exists.
                if (Hero* h = Main::GetHero(heroType)) h->SetSlotsNumber(h->skillSlotsNumber + 1);
                if (self) self->Init();
            });
        },
        [](const std::string&) {});
}

#include "moc_ShopSlotsWindow.cpp"
