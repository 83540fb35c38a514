/*
 * Fills and runs the popup that shows a chest's guaranteed and possible loot. Init works out the
 * texts and both lists from the loot catalogue and the chest loot table, then signals a single
 * change; the click actions are set separately, and Show raises the popup. While the popup is
 * enabled, the timer's ticks reach OnTick, which counts the unlock time down. A count of showings
 * lets Close recognise a request meant for an earlier one.
 */
#include "ChestPopup.h"
#include "Letters.h"

#include "ConfigParser.h"
#include "DisplayCatalogues.h"
#include "Durations.h"
#include "Localizer.h"
#include "Main.h"
#include "Node.h"
#include "NumberText.h"
#include "PopupScript.h"
#include "Shop.h"
#include "Timer.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <algorithm>

namespace {

using rules::lower;
using rules::upper;

constexpr std::string_view weightMark = "weight.";

// The entry's name is a label key, "loot." and the item's name, shown in capitals.
QVariantMap entry(const PossibleBonusItemSettings& settings, const std::string& name, const std::string& text)
{
    return {{"art", QString::fromStdString(settings.sprite)},
            {"name", QString::fromStdString("loot." + lower(name))},
            {"description", QString::fromStdString(text)}};
}

} // namespace

void ChestPopup::onCreate()
{
    // Both purchase buttons run the same action. onBuy_ is read at the click, so the action can be
    // set or replaced after this connection is made.
    connect(purchaseButton, &engine::Pressable::clicked, this, [this] { click(onBuy_); });
    connect(purchaseButtonUnlock, &engine::Pressable::clicked, this, [this] { click(onBuy_); });
    connect(unlockButton, &engine::Pressable::clicked, this, [this] { click(onUnlock_); });
    connect(closeButton, &engine::Pressable::clicked, this, &ChestPopup::Unlock);
}

void ChestPopup::click(const std::function<void()>& action)
{
    // The action may replace itself (a new popup over this one): call a copy.
    if (auto copy = action) copy();
}

void ChestPopup::onEnable()
{
    // Dropping the old subscription first keeps a repeated enable from counting a tick twice.
    clock_.reset();
    if (Timer::Instance) Timer::Instance->onTick.connect(clock_, [this](int) { OnTick(); });
}

void ChestPopup::onDisable()
{
    // The clock subscription ends with the popup's showing.
    clock_.reset();
}

void ChestPopup::Show()
{
    ++showings_;
    if (PopupScript* popups = PopupScript::instance()) popups->ShowPopup(node());
}

void ChestPopup::Close(int showing)
{
    // If Show has run again since the caller noted its number, say 1 against a count of 2, the
    // request is stale and must not close the newer showing.
    if (showing != showings_ || !engine::Node::activeInHierarchy(node())) return;
    engine::Node::setActive(node(), false);
    if (PopupScript* popups = PopupScript::instance()) popups->ReleaseBackground();
}

void ChestPopup::Unlock()
{
    // This is the close button's handler: it dismisses popups through CloseAll and does not unlock
    // a chest.
    if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
}

std::string ChestPopup::GetLootItemName(const std::string& fullKey)
{
    // The last mark counts: "chest.rare.weight.potion.6x" gives "potion.6x", later dots included.
    // A key without the mark is returned whole.
    std::size_t mark = fullKey.rfind(weightMark);
    return mark == std::string::npos ? fullKey : fullKey.substr(mark + weightMark.size());
}

bool ChestPopup::IsPossibleToGet(const std::vector<std::string>& row)
{
    // The first cell is the key and is skipped. The others are compared as text, so one cell that
    // is not exactly "0" makes the item possible; an empty row gives false.
    return std::any_of(row.begin() + (row.empty() ? 0 : 1), row.end(),
                       [](const std::string& c) { return c != "0"; });
}

bool ChestPopup::RunesPossible(int chestStage, int tutorialStage, bool bought)
{
    constexpr int lessonRuneHeldUpTo = 67;
    const bool lessonRuneCame = tutorialStage > tutorial::runesLesson || tutorialStage < 0;
    const bool lessonRuneHeld = tutorialStage > tutorial::runesLesson && tutorialStage <= lessonRuneHeldUpTo;
    // Past the lesson and up to stage 67, runes are ruled out whatever the chest. Past both, or at
    // a negative stage, they are possible. Up to the lesson they need a chest that was not bought
    // and a chest stage of at least firstRuneStage.
    if (lessonRuneHeld) return false;
    return lessonRuneCame || (!bought && chestStage >= firstRuneStage);
}

std::vector<std::string> ChestPopup::PossibleItems(const std::string& rarity, int stage, bool bought)
{
    const bool runes = RunesPossible(stage, TutorialManager::tutorialStage(), bought);
    std::vector<std::string> items;
    // The dots on both sides make the rarity match a whole part of the key: ".rare." is not found
    // in "chest.rarest.weight.potion".
    const std::string mark = "." + rarity + ".";
    for (const rules::Row& row : ConfigParser::chestLoot) {
        if (row.empty()) continue;
        const std::string& key = row[0];
        if (key.find(mark) == std::string::npos || !IsPossibleToGet(row)) continue;
        // Init lists gold and mana among the guaranteed drops, so here they would appear a second
        // time.
        if (key.find("nodrop") != std::string::npos || key.find("gold") != std::string::npos ||
            key.find("mana") != std::string::npos)
            continue;
        std::string item = GetLootItemName(key);
        if (item == "rune" && !runes) continue;
        items.push_back(std::move(item));
    }
    return items;
}

void ChestPopup::Init(const QString& rarity, int price, bool isBuy, const RewardChest::GuaranteedDrops& drops,
                      const std::string& specialDrop, const QString& description, int stage, int unlockTime)
{
    const PossibleBonusItems& catalogue = PossibleBonusItems::shared();
    rarity_ = rarity.toLower();
    isBuy_ = isBuy;
    affordable_ = Shop::gemsAtHand() >= price;
    const engine::Localizer& labels = engine::Localizer::instance();
    title_ =
        labels.tr(QStringLiteral("chests.popup.title"))
            .replace(QStringLiteral("%1"), labels.tr(QStringLiteral("chests.rarity.") + rarity_).toUpper());
    priceText_ =
        price != 0 ? QString::number(price) : engine::Localizer::instance().tr(QStringLiteral("chests.free"));
    stage_ = stage;
    unlockTime_ = unlockTime;
    unlockTimeText_ =
        unlockTime != 0 ? QString::fromStdString(rules::Util::valToTimeWholeNumbers(unlockTime)) : QString();
    description_ = description;

    guaranteed_.clear();
    auto range = [](const RewardChest::Range& r) {
        return rules::Util::valToText2(r.Min) + "-" + rules::Util::valToText2(r.Max);
    };
    if (const auto* gold = catalogue.GetItemSettings("Gold"))
        guaranteed_.push_back(entry(*gold, "GOLD", range(drops.Gold)));
    if (const auto* mana = catalogue.GetItemSettings("Mana"))
        guaranteed_.push_back(entry(*mana, "MANA", range(drops.Mana)));
    if (!specialDrop.empty() && specialDrop != "Gold" && specialDrop != "Mana") {
        const std::size_t dot = specialDrop.find('.');
        const bool rune = specialDrop.find("rune") != std::string::npos;
        std::string recordName = specialDrop, shown = upper(specialDrop);
        if (dot != std::string::npos && !rune) {
            // A dotted drop without "rune" borrows the ".6x" record of its first part: "potion.2x"
            // looks up "potion.6x" and is shown as DROPS. "rune.big" keeps its full name for the
            // lookup and is shown as RUNE.
            recordName = specialDrop.substr(0, dot) + ".6x";
            shown = "DROPS";
        } else if (dot != std::string::npos) {
            shown = upper(specialDrop.substr(0, dot));
        }
        if (const auto* special = catalogue.GetItemSettings(recordName))
            guaranteed_.push_back(entry(*special, shown, special->description));
    }

    possible_.clear();
    // The vendor's chests come with their card's name; a won chest has none, unlocking or not.
    const bool fromVendor = !specialDrop.empty();
    for (const std::string& item : PossibleItems(rarity_.toStdString(), stage, fromVendor)) {
        const PossibleBonusItemSettings* settings = catalogue.GetItemSettings(item);
        // An item the catalogue does not know is left out of the list.
        if (!settings) continue;
        std::string name = settings->name;
        const std::size_t dot = name.find('.');
        // A reroll is named by what follows its first dot, another item by what precedes it:
        // "reroll.rare" becomes RARE, "potion.6x" becomes POTION. A name without a dot stays
        // whole.
        if (item.find("reroll") != std::string::npos && dot != std::string::npos)
            name = name.substr(dot + 1);
        else if (dot != std::string::npos)
            name = name.substr(0, dot);
        possible_.push_back(entry(*settings, upper(name), settings->description));
    }
    Q_EMIT changed();
}

void ChestPopup::ClickLootItem(QQuickItem* entry, const QString& name, const QString& description)
{
    if (PopupScript* popups = PopupScript::instance())
        popups->ShowMiniExplanationAbove(entry, {tooltipWidth, tooltipHeight}, name, description);
}

void ChestPopup::AddButtonBuyClickEvent(std::function<void()> onClick)
{
    onBuy_ = std::move(onClick);
}

void ChestPopup::AddButtonUnlockClickEvent(std::function<void()> onClick)
{
    onUnlock_ = std::move(onClick);
}

void ChestPopup::OnTick()
{
    // Only the purchase panel's time runs down; the start panel shows the whole unlock time.
    if (!isBuy_ || unlockTime_ == 0) return;
    // The count stops at 0: a tick at 1 shows the text for 0, and later ticks return above without
    // a signal.
    unlockTime_ = std::max(0, unlockTime_ - 1);
    unlockTimeText_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(unlockTime_));
    Q_EMIT changed();
}

#include "moc_ChestPopup.cpp"
