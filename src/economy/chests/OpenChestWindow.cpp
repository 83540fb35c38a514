#include "OpenChestWindow.h"

#include "AnalyticsRecords.h"
#include "AudioSource.h"
#include "DisplayCatalogues.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Letters.h"
#include "Localizer.h"
#include "Log.h"
#include "Loop.h"
#include "Main.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "NumberText.h"
#include "Numbers.h"
#include "PopupScript.h"
#include "Preferences.h"
#include "Rarity.h"
#include "SavingSystem.h"
#include "SoundManager.h"
#include "StateProbe.h"
#include "Unit.h"
#include "Util.h"
#include "WireNumbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The show's beats, in seconds at normal speed.
constexpr double shakeSeconds = 0.9;
constexpr double cardSeconds = 0.5;
constexpr double fastSpeed = 10;
// A second tap closes only this long after the first.
constexpr double secondTapSeconds = 0.5;
// How often a chest waiting for the popups to close looks again.
constexpr double freeCheckSeconds = 0.25;

std::string rarityOf(const OfflineBonusesData::ILootItem& item)
{
    if (const auto* base = dynamic_cast<const OfflineBonusesData::BaseLootItem*>(&item))
        if (base->Rarity) return *base->Rarity;
    if (const auto* counted = dynamic_cast<const OfflineBonusesData::CountedItem*>(&item))
        if (counted->Item) return counted->Item->Rarity;
    return {};
}

// The gold of chests that a scene starting over left uncounted, for the next start to add.
constexpr const char* keptGoldKey = "ChestGoldKept";
// The gold that starts added so and that no state report known to have reached the account holds
// yet: an entry for each start that newly added some, as "gold@mark" apart by spaces, the mark
// being the highest request id given out when it was added. Every report above it holds it.
constexpr const char* owedGoldKey = "ChestGoldOwed";
// The gold of the chests shown later that the service paid, an entry for each as "gold@mark" apart
// by spaces (OpenChestWindow::HoldPaidGold).
constexpr const char* paidGoldKey = "ChestGoldPaidShownLater";
// An earlier version owed all of it as one entry under these two.
constexpr const char* oldPaidGoldKey = "ChestGoldPaid";
constexpr const char* oldPaidAfterKey = "ChestGoldPaidAfter";

struct OwedGold
{
    double gold = 0;
    std::uint64_t after = 0;
};

// A chest whose gold is held so, till it is counted wherever it is shown. Two may wait together:
// a slot's chest still on its way to the window beside a quick journey's, or another slot's.
struct HeldGold
{
    const OfflineBonusesData::Chest* chest = nullptr;
    OwedGold owed;
};
std::vector<HeldGold> heldGold;

// Gold read back from the save. A damaged or edited text that is no finite amount above nothing
// counts as none: an endless balance would make the service refuse every state report after it.
double goldOfText(std::string_view text)
{
    const double gold = rules::parseNumberText(text).value_or(0);
    return std::isfinite(gold) && gold > 0 ? gold : 0;
}

double savedGold(const char* key)
{
    return goldOfText(SavingSystem::LoadString(key, "0"));
}

std::uint64_t idOf(std::string_view text)
{
    std::uint64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

std::vector<OwedGold> loadOwedGold(const char* key = owedGoldKey)
{
    std::vector<OwedGold> owed;
    std::istringstream entries(SavingSystem::LoadString(key, ""));
    for (std::string entry; entries >> entry;) {
        const std::size_t at = entry.find('@');
        if (at == std::string::npos) continue;
        const double gold = goldOfText(std::string_view(entry).substr(0, at));
        if (gold > 0) owed.push_back({gold, idOf(std::string_view(entry).substr(at + 1))});
    }
    return owed;
}

void saveOwedGold(const std::vector<OwedGold>& owed, const char* key = owedGoldKey)
{
    std::string text;
    for (const OwedGold& entry : owed)
        text += (text.empty() ? "" : " ") + rules::numberText(entry.gold) + "@" + std::to_string(entry.after);
    SavingSystem::SaveString(key, text);
}

// Whether the account download showed a state report made after the request id `after`, or an
// eclipse run's end, which took the gold with the run. A service that does not say is taken to hold
// it, since nothing may be paid twice.
bool reachedAccount(std::uint64_t after)
{
    const std::optional<std::uint64_t>& lastReport = NetworkHelper::accountExtras.lastReportId;
    return !lastReport || *lastReport > after;
}

double goldOf(const OfflineBonusesData::Chest& chest)
{
    double gold = 0;
    for (const OfflineBonusesData::Item& item : chest.Slots)
        if (item && item->type() == OfflineBonusesData::LootKind::Gold)
            gold += OfflineBonusesData::amountOf(*item);
    return gold;
}

void addKeptGold(double gold)
{
    SavingSystem::SaveString(keptGoldKey, rules::numberText(std::max(0.0, savedGold(keptGoldKey) + gold)));
}

bool popupsOpen()
{
    PopupScript* popups = PopupScript::instance();
    return popups && popups->somePopupActive();
}

} // namespace

OpenChestWindow::OpenChestWindow(QObject* parent) : Behaviour(parent)
{
    claimInstance();
    // Contents the service has paid and the game has still to count: a chest on show or waiting.
    StateProbe::add(lifetime(), "chestOnShow",
                    [this] { return StateProbe::Value((!applied_ && chest_) || !waiting_.empty()); });
    // The fighters whose sounds are held while a chest is shown over them.
    StateProbe::add(lifetime(), "mutedFighters", [] {
        int muted = 0;
        auto count = [&muted](const Unit* unit) {
            if (unit && unit->audioSource && unit->audioSource->muted()) ++muted;
        };
        for (const QPointer<Unit>& hero : Main::playerHeroes)
            count(hero.data());
        for (const QPointer<Enemy>& enemy : Main::enemies)
            count(enemy.data());
        return StateProbe::Value(muted);
    });
    // Before the last report leaves, so the service and the game agree on what the chest gave; also
    // for a chest that waits before the window was ever shown.
    Main::onPause.connect(lifetime(), [this] { ApplyPending(); });
    // The scene starting over without going away first, as when the connection cannot be mended.
    Main::onApplicationQuit.connect(lifetime(), [this] { KeepGoldForNextStart(); });
}

void OpenChestWindow::onCreate()
{
    claimInstance();
    connect(tapArea, &engine::Pressable::pressed, this, &OpenChestWindow::OnTap);
}

void OpenChestWindow::onDestroy()
{
    ApplyPending();
    unmuteField();
    releaseInstance();
}

QString OpenChestWindow::valueText(double value, const std::string& name)
{
    if (value == 0) return {};
    const std::string lower = rules::lower(name);
    const QString amount = QString::fromStdString(rules::Util::valToText2(value));
    for (const char* counted : {"relics", "crystal", "reroll", "rune"})
        if (lower.find(counted) != std::string::npos) return QStringLiteral("x") + amount;
    return amount;
}

QVariantMap OpenChestWindow::cardOf(const OfflineBonusesData::ILootItem& item)
{
    const std::string name(item.name());
    const PossibleBonusItems& catalogue = PossibleBonusItems::shared();
    std::string key = rules::lower(name);
    QString tint;
    QString art;
    if (item.type() == OfflineBonusesData::LootKind::Rune) {
        const std::string rarity = rules::lower(rarityOf(item));
        if (!rarity.empty()) key = "rune." + rarity;
        // The stone of its rarity, as on the field and in the inventory.
        if (rules::rarityFromWord(rarity)) art = QString::fromStdString("runes/stone-" + rarity + ".svg");
        engine::Log::info("Get Rune settings " + key);
    } else if (item.type() == OfflineBonusesData::LootKind::Crystals) {
        tint = Util::RarityTint(rarityOf(item));
        // Each crystal has its own picture, named by its id.
        const auto& crystals = static_cast<const OfflineBonusesData::Crystals&>(item);
        if (!crystals.Type.empty()) art = QString::fromStdString("items/" + crystals.Type + ".svg");
        engine::Log::info("Get Crystals settings " + (crystals.Type.empty() ? key : crystals.Type));
    } else if (item.type() == OfflineBonusesData::LootKind::Relics) {
        // A hero's relics look as his tier on the field has them.
        const auto& relics = static_cast<const OfflineBonusesData::Relics&>(item);
        const std::string reference = Util::GetRelicReference(relics.HeroType);
        if (!relics.HeroType.empty()) art = QString::fromStdString("items/" + reference + ".svg");
        engine::Log::info("Get Relics settings " + reference);
    } else {
        engine::Log::info("Get Other settings " + key);
    }
    const PossibleBonusItemSettings* settings = catalogue.GetItemSettings(key);
    if (!settings) return {};
    QString title = QString::fromStdString("loot." + rules::lower(std::string(item.name())));
    if (const auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(&item)) {
        // The hero's name in the player's language, where the labels have it.
        const QString key = QString::fromStdString("heroes." + rules::lower(relics->HeroType) + ".name");
        title = engine::Localizer::instance().tr(key) != key ? key : QString::fromStdString(relics->HeroType);
    }
    if (art.isEmpty()) art = QString::fromStdString(settings->sprite);
    return {{"art", art},
            {"tint", tint},
            {"value", valueText(OfflineBonusesData::amountOf(item), name)},
            {"name", title},
            {"relic", item.type() == OfflineBonusesData::LootKind::Relics}};
}

void OpenChestWindow::Show(Contents chest, std::function<void()> onClose, bool goldPaid)
{
    if (!chest) return;
    // A chest opened over another: the first one's contents are not lost.
    ApplyPending();
    if (onClose_) std::exchange(onClose_, {})();
    if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();

    chest_ = std::move(chest);
    applied_ = false;
    if (goldPaid && std::ranges::find(goldPaid_, chest_.get()) == goldPaid_.end())
        goldPaid_.push_back(chest_.get());
    keep(chest_);
    onClose_ = std::move(onClose);
    // Rarity words come in any letter case; the art is named in lower case.
    rarity_ = QString::fromStdString(rules::lower(chest_->Rarity.value_or("")));
    const ChestWindowItemSettings* art = ChestWindowItems::shared().GetItemSettings(rarity_.toStdString());
    if (art) chestArt_ = QString::fromStdString(art->backgroundImage);
    muteField();
    cards_.clear();
    for (const OfflineBonusesData::Item& item : chest_->Slots)
        if (item) {
            QVariantMap card = cardOf(*item);
            if (!card.isEmpty()) cards_.push_back(card);
        }
    shownCards_ = 0;
    burst_ = false;
    shake_ = 0;
    animationFinished_ = false;
    numberOfClicks_ = 0;
    elapsedTime_ = 0;
    speed_ = 1;
    auto& session = Globals::userProperties().sessionUserProperties;
    session.total_chests_collected += 1;
    session.current_chests_collected += 1.0;
    engine::Log::info("Init chest " + rarity_.toStdString());
    engine::Node::setActive(node(), true);
    stop("Present");
    start(Present(), "Present");
    Q_EMIT changed();
}

engine::Routine OpenChestWindow::Present()
{
    double t = 0;
    while (t < shakeSeconds) {
        co_await engine::EndOfFrame{};
        t += engine::Loop::instance().deltaTime() * speed_;
        shake_ = std::sin(t * 40) * std::min(1.0, t / shakeSeconds) * 8;
        Q_EMIT changed();
    }
    shake_ = 0;
    burst_ = true;
    SoundManager::PlaySound(SoundType::Info);
    Q_EMIT changed();
    while (shownCards_ < cards_.size()) {
        t = 0;
        while (t < cardSeconds) {
            co_await engine::EndOfFrame{};
            t += engine::Loop::instance().deltaTime() * speed_;
        }
        ++shownCards_;
        Q_EMIT changed();
    }
    animationFinished_ = true;
    Q_EMIT changed();
}

void OpenChestWindow::onUpdate()
{
    if (numberOfClicks_ == 1) elapsedTime_ += engine::Loop::instance().deltaTime();
}

void OpenChestWindow::OnTap()
{
    if (animationFinished_) {
        Close();
        return;
    }
    if (numberOfClicks_ == 0) {
        numberOfClicks_ = 1;
        speed_ = fastSpeed;
        return;
    }
    if (elapsedTime_ > secondTapSeconds) Close();
}

void OpenChestWindow::ApplyPending()
{
    const bool shown = !applied_ && chest_;
    if (!shown && waiting_.empty()) return;
    if (shown) {
        applied_ = true;
        count(chest_);
    }
    for (const Contents& chest : std::exchange(waiting_, {}))
        count(chest);
    // The service hears of the gold from the game's own report.
    NetworkHelper::Ping();
}

void OpenChestWindow::KeepGoldForNextStart()
{
    const bool shown = !applied_ && chest_;
    if (!shown && waiting_.empty()) return;
    // The service has paid every chest here but for its gold, which is the game's to report: the
    // next start's account download brings back the rest. Counted now, the gold would be lost under
    // that download, since no report reaches the service on the way, so it is kept until after it.
    // Most is kept already, since the window took it: it stays for the next start.
    auto keepForNextStart = [this](const Contents& chest) {
        if (std::erase(goldPaid_, chest.get()) > 0) addKeptGold(goldOf(*chest));
        // Kept so, its gold is no longer held apart.
        ReleasePaidGold(*chest);
        keep(chest);
    };
    if (shown) {
        applied_ = true;
        keepForNextStart(chest_);
    }
    for (const Contents& chest : std::exchange(waiting_, {}))
        keepForNextStart(chest);
    kept_.clear();
    whenFree_.clear();
    stop("WhenFree");
}

void OpenChestWindow::keep(const Contents& chest)
{
    if (std::ranges::find(kept_, chest.get()) != kept_.end() ||
        std::ranges::find(goldPaid_, chest.get()) != goldPaid_.end())
        return;
    kept_.push_back(chest.get());
    addKeptGold(goldOf(*chest));
}

void OpenChestWindow::count(const Contents& chest)
{
    Apply(*chest);
    std::erase(goldPaid_, chest.get());
    // A journey's chest holds its gold till here.
    ReleasePaidGold(*chest);
    if (std::erase(kept_, chest.get()) > 0) addKeptGold(-goldOf(*chest));
}

void OpenChestWindow::PayKeptGold()
{
    std::vector<OwedGold> owed = loadOwedGold();
    platform::Preferences& store = SavingSystem::store();
    if (store.has(oldPaidGoldKey)) {
        const double gold = savedGold(oldPaidGoldKey);
        if (gold > 0) owed.push_back({gold, idOf(SavingSystem::LoadString(oldPaidAfterKey, "0"))});
        store.remove(oldPaidGoldKey);
        store.remove(oldPaidAfterKey);
    }
    // Gold an earlier start added is the account's once a report made after its mark reached the
    // service, answered or not. None did when the game was killed first: the download lacks it, so
    // it is added again, under the mark it was first added under, since a report the earlier start
    // sent after that mark may still reach the service late and holds it too.
    std::erase_if(owed, [](const OwedGold& entry) { return reachedAccount(entry.after); });
    // Newly kept gold gets a mark of its own: no report made before now holds it.
    const std::uint64_t now = NetworkClient::instance().lastIdGivenOut();
    if (const double kept = savedGold(keptGoldKey); kept > 0) {
        owed.push_back({kept, now});
        SavingSystem::SaveString(keptGoldKey, "0");
    }
    // A report that left after the service paid a chest still held told it the gold without the
    // chest's; none did, and the download holds it. A service that does not say holds it too.
    const std::vector<OwedGold> paid = loadOwedGold(paidGoldKey);
    const std::optional<std::uint64_t>& lastReport = NetworkHelper::accountExtras.lastReportId;
    for (const OwedGold& entry : paid)
        if (lastReport && *lastReport > entry.after) owed.push_back({entry.gold, now});
    heldGold.clear();
    if (!paid.empty()) SavingSystem::SaveString(paidGoldKey, "");
    saveOwedGold(owed);
    if (owed.empty()) return;
    double gold = 0;
    for (const OwedGold& entry : owed)
        gold += entry.gold;
    Main::setGold(Main::gold() + gold);
    // The report leaves after every mark up to now, so its answer holds what they mark. Gold that a
    // later start marks as high as now was added before any report above now was filled, so this
    // one, filled as it leaves, holds that gold too.
    NetworkHelper::Ping([now] {
        std::vector<OwedGold> left = loadOwedGold();
        if (std::erase_if(left, [now](const OwedGold& entry) { return entry.after <= now; }) > 0)
            saveOwedGold(left);
    });
}

void OpenChestWindow::HoldPaidGold(const OfflineBonusesData::Chest& chest, std::uint64_t after)
{
    std::erase_if(heldGold, [&chest](const HeldGold& held) { return held.chest == &chest; });
    heldGold.push_back({&chest, {goldOf(chest), after}});
    savePaidGold();
}

void OpenChestWindow::ReleasePaidGold(const OfflineBonusesData::Chest& chest)
{
    if (std::erase_if(heldGold, [&chest](const HeldGold& held) { return held.chest == &chest; }) > 0)
        savePaidGold();
}

void OpenChestWindow::savePaidGold()
{
    std::vector<OwedGold> paid;
    for (const HeldGold& held : heldGold)
        if (held.owed.gold > 0) paid.push_back(held.owed);
    saveOwedGold(paid, paidGoldKey);
}

void OpenChestWindow::ShowAfter(Contents chest, std::function<void()> onClose, double delay, bool goldPaid)
{
    if (!chest) return;
    waiting_.push_back(chest);
    if (goldPaid) goldPaid_.push_back(chest.get());
    keep(chest);
    ++shownLater_;
    start(ShowLater(std::move(chest), std::move(onClose), delay, goldPaid));
}

void OpenChestWindow::ShowWhenFree(Contents chest)
{
    if (!chest) return;
    waiting_.push_back(chest);
    keep(chest);
    whenFree_.push_back(std::move(chest));
    stop("WhenFree");
    start(ShowWhenFreeLater(), "WhenFree");
}

engine::Routine OpenChestWindow::ShowWhenFreeLater()
{
    while (!whenFree_.empty()) {
        co_await engine::Seconds{freeCheckSeconds};
        // The window lies over the popups, not among them: a chest on show keeps the screen too,
        // and so does the welcome back while it holds the fight.
        if (popupsOpen() || GameLoop::holdFight || engine::Node::activeInHierarchy(node())) continue;
        Contents chest = whenFree_.front();
        whenFree_.erase(whenFree_.begin());
        const bool appliedMeanwhile = std::erase(waiting_, chest) == 0;
        Show(chest);
        if (appliedMeanwhile) forget(chest);
    }
}

engine::Routine OpenChestWindow::ShowLater(Contents chest, std::function<void()> onClose, double delay,
                                           bool goldPaid)
{
    co_await engine::Seconds{delay};
    --shownLater_;
    const bool appliedMeanwhile = std::erase(waiting_, chest) == 0;
    Show(chest, std::move(onClose), goldPaid);
    if (appliedMeanwhile) forget(chest);
}

void OpenChestWindow::forget(const Contents& chest)
{
    applied_ = true;
    std::erase(goldPaid_, chest.get());
    if (std::erase(kept_, chest.get()) > 0) addKeptGold(-goldOf(*chest));
}

void OpenChestWindow::Close()
{
    stop("Present");
    ApplyPending();
    unmuteField();
    engine::Node::setActive(node(), false);
    if (onClose_) std::exchange(onClose_, {})();
    // The window's routines end as it hides: the chests that wait for it go on waiting.
    if (!whenFree_.empty()) {
        stop("WhenFree");
        start(ShowWhenFreeLater(), "WhenFree");
    }
}

void OpenChestWindow::muteField()
{
    // Over a chest that is already showing, what it muted stays muted.
    auto mute = [this](Unit* unit) {
        if (!unit || !unit->audioSource || unit->audioSource->muted()) return;
        unit->audioSource->setMuted(true);
        audioSources_.push_back(unit->audioSource);
    };
    for (const QPointer<Unit>& hero : Main::playerHeroes)
        mute(hero.data());
    for (const QPointer<Enemy>& enemy : Main::enemies)
        mute(enemy.data());
}

void OpenChestWindow::unmuteField()
{
    for (const QPointer<engine::AudioSource>& source : audioSources_)
        if (source) source->setMuted(false);
    audioSources_.clear();
}

void OpenChestWindow::Apply(const OfflineBonusesData::Chest& chest)
{
    using Kind = OfflineBonusesData::LootKind;
    for (const OfflineBonusesData::Item& item : chest.Slots) {
        if (!item) continue;
        const double amount = OfflineBonusesData::amountOf(*item);
        switch (item->type()) {
        case Kind::Gold:
            Main::setGold(Main::gold() + amount);
            break;
        case Kind::Mana:
            Main::setMana(Main::mana() + amount);
            break;
        case Kind::Dust:
            Globals::setDust(Globals::dust() + amount);
            break;
        case Kind::Gems:
            Main::setGem(rules::addedCount(Main::gem(), amount));
            break;
        case Kind::Reroll:
            Main::setFreeRerolls(Main::freeRerolls() + amount);
            break;
        case Kind::Relics: {
            const auto& relics = static_cast<const OfflineBonusesData::Relics&>(*item);
            Globals::AddRelic(relics.HeroType, Util::GetRelicColor(Main::GetHero(relics.HeroType)),
                              rules::saturatedInt(amount));
            break;
        }
        case Kind::Crystals:
            break;
        case Kind::Rune:
            // The rune inventory takes the rune through its merge hook.
            if (NetworkHelper::onRuneMerged)
                NetworkHelper::onRuneMerged(std::static_pointer_cast<OfflineBonusesData::Rune>(item));
            break;
        default:
            engine::Log::error("What is in the chest? " + std::string(item->name()));
        }
    }
}

#include "moc_OpenChestWindow.cpp"
