#include "ClaimEclipsePopup.h"

#include "DropResourceManager.h"
#include "EclipseManager.h"
#include "GameLoop.h"
#include "Globals.h"
#include "InGameTutorial.h"
#include "Letters.h"
#include "Localizer.h"
#include "Node.h"
#include "OpenChestWindow.h"
#include "Shop.h"
#include "TutorialManager.h"

#include "Eclipse.h"

#include <algorithm>
#include <cctype>

namespace {

// The tutorial's eclipse ends on its own banner, which lets the fight go on.
constexpr int eclipseLessonStage = 109;
constexpr const char* perkPointsArt = "eclipse/perk-points.svg";

bool isChest(const OfflineBonusesData::ILootItem& item)
{
    return rules::lower(std::string(item.name())) == "chest";
}

// A row's value: none for a chest and for amounts of 0 and 1.
QString valueOf(const OfflineBonusesData::ILootItem& item)
{
    if (isChest(item) || item.Amount() == "0" || item.Amount() == "1") return {};
    return OpenChestWindow::cardOf(item).value("value").toString();
}

} // namespace

void ClaimEclipsePopup::Show()
{
    EclipseManager* manager = EclipseManager::Instance;
    if (!manager) return;
    percent_ =
        rules::eclipse::claimPercent(EclipseManager::stage(), EclipseManager::wave, EclipseManager::cleared);
    // The service counts a run when it starts; the game counts it here, once the run it started
    // is claimed. A run from before a restart is in the account's count already.
    if (auto data = Globals::eclipseData(); data && !manager->interrupted) {
        EclipseData next = *data;
        next.Total += 1;
        Globals::setEclipseData(next);
    }
    Globals::userProperties().baseUserProperties.player_level = Globals::playerLevel();

    rows_.clear();
    items_.clear();
    chests_.clear();
    for (const OfflineBonusesData::Item& item : manager->rewards.rewards) {
        if (!item) continue;
        items_.push_back(item);
        QVariantMap row;
        if (auto chest = std::dynamic_pointer_cast<OfflineBonusesData::Chest>(item)) {
            chests_.push_back(chest);
            const std::string rarity = rules::lower(chest->Rarity.value_or("common"));
            // Named as the loot cards beside it are, in plain words, and its rarity where they show
            // their amount: a rarity word alone would not say what it is.
            row = {{"name", QStringLiteral("loot.chest")},
                   {"art", QString::fromStdString("chests/" + rarity + "-closed.svg")},
                   {"value",
                    engine::Localizer::instance().tr(QString::fromStdString("chests.rarity." + rarity))}};
        } else {
            const QVariantMap card = OpenChestWindow::cardOf(*item);
            row = {{"name", card.value("name")}, {"art", card.value("art")}, {"value", valueOf(*item)}};
        }
        rows_.push_back(row);
    }
    if (manager->rewards.perksToEachHero > 0)
        rows_.push_back(QVariantMap{{"name", QStringLiteral("perks.points")},
                                    {"art", QString::fromLatin1(perkPointsArt)},
                                    {"value", QString::number(manager->rewards.perksToEachHero)}});
    claiming_ = false;
    faded_ = false;
    engine::Node::setActive(node(), true);
    Q_EMIT changed();
    InGameTutorial::ShowEndEclipseHint();
}

void ClaimEclipsePopup::ClaimBonus()
{
    if (claiming_) return;
    claiming_ = true;
    Q_EMIT changed();
    for (const OfflineBonusesData::Item& item : items_) {
        const bool chest = isChest(*item);
        if (!chest) Shop::ApplyValues(*item);
        if (DropResourceManager::Instance)
            DropResourceManager::Instance->SpawnResources(std::string(item->name()), claimButton, true, false,
                                                          LootLook::of(*item), !chest, true, true);
    }
    if (chests_.empty()) {
        close();
        return;
    }
    start(openChests(), "openChests");
}

engine::Routine ClaimEclipsePopup::openChests()
{
    faded_ = true;
    Q_EMIT changed();
    co_await engine::Seconds{chestDelay};
    openChest(0);
}

void ClaimEclipsePopup::openChest(std::size_t index)
{
    OpenChestWindow* window = openChestWindow;
    if (index >= chests_.size() || !window) {
        close();
        if (TutorialManager::tutorialStage() == eclipseLessonStage) {
            if (InGameTutorial::Instance) InGameTutorial::Instance->ShowStageCompleteBanner();
        } else {
            GameLoop::setGameStateProperty(GameLoop::GameState::fight);
        }
        return;
    }
    window->Show(chests_[index], [this, index] { openChest(index + 1); });
}

void ClaimEclipsePopup::close()
{
    claiming_ = false;
    faded_ = false;
    engine::Node::setActive(node(), false);
    Q_EMIT changed();
}

#include "moc_ClaimEclipsePopup.cpp"
