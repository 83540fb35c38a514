#include "PacksPanelScript.h"
#include "Letters.h"

#include "ButtonNotificationsAgent.h"

#include "AnalyticsManager.h"
#include "ConfigParser.h"
#include "DropResourceManager.h"
#include "GameServices.h"
#include "GemPackItems.h"
#include "Globals.h"
#include "IAPManager.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Random.h"
#include "SavingSystem.h"
#include "Shop.h"
#include "SoundManager.h"
#include "SpecialOfferTip.h"

#include "Analytics.h"
#include "Durations.h"
#include "NumberFormat.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

using rules::lower;

constexpr const char* randomBackgroundKey = "RandomBundleBackground";
constexpr const char* randomWord = "random";
// A multiplier the record leaves unset is shown as five times the price.
constexpr double fallbackMultiplier = 5;
constexpr double bundleChestDelaySeconds = 2;
constexpr int monthlyCardDays = 30;
// The bundle card shows at most this many rewards with repeats; more are shown one per kind.
constexpr std::size_t previewsWithRepeats = 4;
constexpr const char* bundleBackgrounds[] = {"castle", "forest", "night"};
constexpr const char* bundleHeroes[] = {"Arthur_02", "Circe_02", "Balrog_02",
                                        "Merlin_02", "Drogo_02", "Celeste_02"};
// The bonus table's columns.
constexpr std::size_t packColumn = 1;
constexpr std::size_t oldValueColumn = 2;
constexpr std::size_t valueColumn = 3;
constexpr std::size_t laterValueColumn = 4;
constexpr std::size_t titleColumn = 5;
constexpr std::size_t textColumn = 6;
constexpr int lastMultiplierBonus = 10;

const rules::Row* bonusRow(int number)
{
    return ConfigParser::shopBonuses.find(std::to_string(number));
}

double cellNumber(const rules::Row& row, std::size_t column)
{
    return column < row.size() ? rules::parseNumberText(row[column]).value_or(0) : 0;
}

std::string cell(const rules::Row& row, std::size_t column)
{
    return column < row.size() ? row[column] : std::string();
}

// The gem card a bonus row names by its price placeholder; -1 for none.
int namedCard(const rules::Row& row)
{
    for (std::size_t column = textColumn; column < row.size(); ++column)
        for (int k = 0; k < 4; ++k)
            if (row[column].find(fmt::format("{{PRICE_{}}}", k)) != std::string::npos) return k;
    return -1;
}

double bonusValue(int number, const rules::Row& row)
{
    return cellNumber(row, number <= lastMultiplierBonus ? valueColumn : laterValueColumn);
}

QVariantMap rewardPreview(const OfflineBonusesData::Item& item)
{
    if (item->type() == OfflineBonusesData::LootKind::Chest) {
        const auto& chest = static_cast<const OfflineBonusesData::Chest&>(*item);
        return {{"art", QStringLiteral("chests/%1-closed.svg")
                            .arg(QString::fromStdString(lower(chest.Rarity.value_or("common"))))},
                {"value", QString()},
                {"tint", QString()},
                {"name", QStringLiteral("loot.chest")}};
    }
    QVariantMap card = OpenChestWindow::cardOf(*item);
    return card;
}

// The rewards a bundle shows: each kind once, unless there are only a few.
QVariantList rewardPreviews(const ShopData::Bundle& bundle)
{
    QVariantList previews;
    if (!bundle.GetRewards()) return previews;
    const auto& rewards = *bundle.GetRewards();
    std::vector<std::string_view> taken;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        const bool repeated = std::ranges::find(taken, reward->name()) != taken.end();
        if (repeated && rewards.size() > previewsWithRepeats) continue;
        taken.push_back(reward->name());
        previews.push_back(rewardPreview(reward));
    }
    return previews;
}

QString bundleBackgroundArt(const std::string& background)
{
    return QStringLiteral("shop/Bundles_Background_%1.svg").arg(QString::fromStdString(background));
}

// A bundle's hero ("Arthur_02") is drawn as the whole figure of that hero at that tier.
QString bundleHeroArt(const std::string& hero)
{
    const auto cut = hero.find('_');
    const std::string name = lower(hero.substr(0, cut));
    int tier = 1;
    if (cut != std::string::npos) tier = std::clamp(std::atoi(hero.c_str() + cut + 1) - 1, 0, 2);
    return QStringLiteral("cast/%1-%2.svg").arg(QString::fromStdString(name)).arg(tier);
}

// A store purchase counts in the player's totals as soon as the store has it...
void countPurchase(double usd)
{
    Globals::setNumberOfIAP(Globals::numberOfIAP() + 1);
    Globals::setTotalIAPPrice(Globals::totalIAPPrice() + usd);
}

// ...and is reported once what it bought is given: its dollars, the game's purchase event and the
// platform's own.
void reportPurchase(double usd, const std::string& product)
{
    Globals::userProperties().iapProperties.real_amount_usd = usd;
    AnalyticsManager::SendIAPEvent();
    Globals::setLastIAPPrice(static_cast<float>(usd));
    if (platform::Analytics* analytics = GameServices::analytics())
        analytics->logAppEvent("purchase", {{"amount", usd}, {"currency", "USD"}, {product, product}});
}

} // namespace

void PacksPanelScript::onCreate()
{
    instance_ = this;
    // Main builds the cards once the store is ready; a tab made after that builds them itself.
    if (Shop::iap() && Shop::iap()->initialized()) {
        createMonthlyCard();
        createBundle();
        createPacks();
    }
}

void PacksPanelScript::onDestroy()
{
    if (instance_ == this) instance_ = nullptr;
}

void PacksPanelScript::tabShown()
{
    sendOpenShop("open_shop", "", "shop_main_menu");
    // The cards are rebuilt from the record each time the tab shows.
    if (ready_) {
        createPacks();
        SetBonusValues();
    }
}

void PacksPanelScript::sendOpenShop(const char* action, const std::string& tapped, const char* uiElement)
{
    const ShopData& shop = Globals::shopData();
    auto& record = Globals::userProperties().openShopProperties;
    record.action = action;
    record.tapped_iap = tapped;
    record.ui_element = uiElement;
    record.active_promotion_1 = shop.monthly_card.type;
    record.active_promotion_2 = shop.bundles.empty() ? "" : shop.bundles.front().type;
    analytics::Text* iaps[] = {&record.iap_1, &record.iap_2, &record.iap_3, &record.iap_4, &record.iap_5};
    for (std::size_t i = 0; i < std::size(iaps); ++i)
        *iaps[i] = i < shop.gem_cards.size() ? shop.gem_cards[i].type : std::string();
    AnalyticsManager::SendOpenShopEvent();
}

// ---- Gem packs and the purchase bonus --------------------------------------------------------

void PacksPanelScript::createPacks()
{
    const ShopData& shop = Globals::shopData();
    QVariantList cards;
    for (std::size_t id = 0; id < shop.gem_cards.size(); ++id)
        cards.push_back(GemPackItems::packCard(shop, static_cast<int>(id)));
    gemCards_ = cards;
    ready_ = true;
    SetBonusValues();
}

QVariantMap PacksPanelScript::bonusCardOf(int number, bool ready)
{
    QVariantMap card{
        {"id", bonusCardId},
        {"image", ready ? QStringLiteral("shop/bonus-claim.svg") : QStringLiteral("shop/bonus-free.svg")},
        {"title", QStringLiteral("shop.bonus.card")},
        {"amount", QString()},
        {"price", ready ? QStringLiteral("shop.bonus.claim") : QStringLiteral("shop.bonus.free")},
        {"ready", ready}};
    const rules::Row* row = bonusRow(number);
    if (!row) return card;
    card["title"] = QString::fromStdString(cell(*row, titleColumn));
    card["amount"] = GemPackItems::amountText(bonusValue(number, *row));
    return card;
}

void PacksPanelScript::SetBonusValues()
{
    bonusCard_ = bonusCardOf(Globals::bonusNumber(), Globals::shopBonusReady());
    bonusPopup_ = bonusPopupOf(Globals::bonusNumber());
    Q_EMIT changed();
    updateShopBadge();
}

void PacksPanelScript::updateShopBadge()
{
    const bool waiting = Globals::shopBonusReady() || monthlyState_ == Collect;
    const bool becameReady = waiting && !rewardWaiting_;
    rewardWaiting_ = waiting;
    if (!becameReady || !shopButton || (shopPanel && shopPanel->isVisible())) return;
    ButtonNotificationsAgent::ShowNotification(shopButton);
}

QString PacksPanelScript::GetPackPrice(int id)
{
    const ShopData& shop = Globals::shopData();
    if (id < 0 || static_cast<std::size_t>(id) >= shop.gem_cards.size()) return {};
    QVariantMap card = GemPackItems::packCard(shop, id);
    return card["discount"].toBool() ? card["oldPrice"].toString() : card["regularPrice"].toString();
}

QVariantMap PacksPanelScript::bonusPopupOf(int number)
{
    QVariantMap popup;
    const rules::Row* row = bonusRow(number);
    if (!row) return popup;
    const bool multiplier = number <= lastMultiplierBonus;
    const double old = multiplier ? cellNumber(*row, oldValueColumn) : 0;
    const double value = bonusValue(number, *row);
    popup["title"] = QString::fromStdString(cell(*row, titleColumn));
    popup["text"] = QString::fromStdString(cell(*row, textColumn));
    const int card = namedCard(*row);
    popup["price"] = card >= 0 ? GetPackPrice(card) : QString();
    popup["progress"] = multiplier;
    popup["old"] =
        QStringLiteral("x") + QString::fromStdString(rules::withDecimalMark(rules::numberText(old)));
    popup["value"] =
        QStringLiteral("x") + QString::fromStdString(rules::withDecimalMark(rules::numberText(value)));
    if (auto settings = GemPackItems::GetItemSettings(cell(*row, packColumn)))
        popup["image"] = QString::fromLatin1(settings->image);
    return popup;
}

void PacksPanelScript::buy(int id)
{
    purchaseGemPack(id, nullptr, nullptr);
}

void PacksPanelScript::purchaseGemPack(int id, std::function<void()> onSuccess,
                                       std::function<void(std::string)> onFailed, const char* uiElement)
{
    sendOpenShop("tapped_iap", "iap_" + std::to_string(id + 1), uiElement);
    if (id == bonusCardId) {
        if (instance_) instance_->onPurchaseBonusClick();
        return;
    }
    const ShopData& shop = Globals::shopData();
    if (id < 0 || static_cast<std::size_t>(id) >= shop.gem_cards.size()) return;
    const ShopData::GemCard card = shop.gem_cards[static_cast<std::size_t>(id)];
    const double shown = shownPackPrice(id);
    Shop::BuyGemsPack(
        id,
        [card, shown, onSuccess](const Shop::Rewards&) {
            const double usd = card.price;
            countPurchase(usd);
            notePackBought(shown);
            Shop::UpdateShopValues([] {
                if (instance_) instance_->createPacks();
            });
            if (onSuccess) onSuccess();
            reportPurchase(usd, card.type);
        },
        [onFailed](const std::string& error) {
            if (onFailed) onFailed(error);
        });
}

double PacksPanelScript::shownPackPrice(int id)
{
    // The shown price decides the bonus; the record's dollars are what is counted.
    const QVariantMap card = GemPackItems::packCard(Globals::shopData(), id);
    return GemPackItems::priceValue(card[QStringLiteral("discount")].toBool()
                                        ? card["newPrice"].toString()
                                        : card["regularPrice"].toString());
}

void PacksPanelScript::notePackBought(double shownPrice)
{
    if (const rules::Row* row = bonusRow(Globals::bonusNumber())) {
        const int named = namedCard(*row);
        const QString namedPrice = named >= 0 ? GetPackPrice(named) : QString();
        if (!namedPrice.isEmpty() && shownPrice + 1e-9 >= GemPackItems::priceValue(namedPrice))
            Globals::setShopBonusReady(true);
    }
    if (instance_) instance_->SetBonusValues();
}

void PacksPanelScript::onPurchaseBonusClick()
{
    if (Globals::shopBonusReady()) {
        ClaimBonus();
        return;
    }
    SetBonusValues();
    if (PopupScript* popups = PopupScript::instance()) popups->showShopPurchaseBonusPopup();
}

void PacksPanelScript::ClaimBonus()
{
    if (claiming_ || !Globals::shopBonusReady()) return;
    // The row is read afresh: the card may show an older one.
    const int number = Globals::bonusNumber();
    const rules::Row* row = bonusRow(number);
    if (!row) return;
    const std::string title = lower(cell(*row, titleColumn));
    const double value = bonusValue(number, *row);
    QPointer<PacksPanelScript> self(this);
    auto advance = [self, number] {
        if (self) self->claiming_ = false;
        if (Globals::bonusNumber() != number) return;
        Globals::setShopBonusReady(false);
        Globals::setBonusNumber(number + 1);
        if (self) self->SetBonusValues();
    };
    auto failed = [self](const std::string&) {
        if (self) self->claiming_ = false;
    };
    const bool gold = title.find("gold") != std::string::npos;
    if (gold || title.find("mana") != std::string::npos) {
        claiming_ = true;
        NetworkHelper::MultiplierChange(
            gold ? "Gold" : "Mana", static_cast<float>(value),
            [gold, value, advance] {
                if (gold)
                    Globals::setGoldCoef(static_cast<float>(value));
                else
                    Globals::setManaCoef(static_cast<float>(value));
                advance();
            },
            failed);
    } else if (number > lastMultiplierBonus) {
        claiming_ = true;
        NetworkHelper::ClaimBonus(
            number,
            [advance](const OfflineBonusesData::Item& chest) {
                advance();
                if (auto contents = std::dynamic_pointer_cast<OfflineBonusesData::Chest>(chest))
                    if (OpenChestWindow* window = OpenChestWindow::instance()) window->Show(contents);
            },
            failed);
    } else {
        advance();
    }
}

// ---- The monthly card ------------------------------------------------------------------------

void PacksPanelScript::createMonthlyCard()
{
    const ShopData::MonthlyCard& card = Globals::shopData().monthly_card;
    dailyGems_ = card.daily_gems;
    if (!card.active) {
        setMonthlyCardState(Inactive);
        return;
    }
    timeToCollect = card.next_gems_after;
    setMonthlyCardState(timeToCollect <= 0 ? Collect : Active);
}

void PacksPanelScript::setMonthlyCardState(MonthlyCardState state)
{
    stop("MonthlyCardTimer");
    monthlyState_ = state;
    if (state == Inactive) populateMonthlyCardPopup();
    if (state == Active) {
        monthlyCardTimer();
        every(
            1.0, [this] { monthlyCardTimer(); }, "MonthlyCardTimer");
    }
    Q_EMIT changed();
    updateShopBadge();
}

void PacksPanelScript::monthlyCardTimer()
{
    if (monthlyState_ != Active) return;
    timeToCollect -= 1;
    if (timeToCollect <= 0) {
        setMonthlyCardState(Collect);
        return;
    }
    monthlyTime_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(timeToCollect));
    Q_EMIT changed();
}

void PacksPanelScript::tapMonthlyCard()
{
    if (monthlyState_ == Inactive) {
        populateMonthlyCardPopup();
        if (PopupScript* popups = PopupScript::instance()) popups->showPacksShopMonthlyCardPopup();
    } else if (monthlyState_ == Collect) {
        collectDailyGems();
    }
}

void PacksPanelScript::collectDailyGems()
{
    if (collecting_) return;
    collecting_ = true;
    QPointer<PacksPanelScript> self(this);
    NetworkHelper::ClaimDailyReward(
        [self](int gems) {
            Main::setGem(Main::gem() + gems);
            NetworkHelper::GetShop(
                [self, gems](const ShopData& answer) {
                    Shop::storeShop(answer);
                    if (!self) return;
                    self->collecting_ = false;
                    self->createMonthlyCard();
                    if (DropResourceManager::Instance)
                        DropResourceManager::Instance->SpawnResources("Gems", nullptr, true, false, {}, true,
                                                                      true, true);
                },
                [self](const std::string&) {
                    if (self) self->collecting_ = false;
                });
        },
        [self](const std::string&) {
            if (self) self->collecting_ = false;
        });
}

void PacksPanelScript::populateMonthlyCardPopup()
{
    ShopData::MonthlyCard& card = Globals::editShopData().monthly_card;
    if (card.price_multiplier == -1) card.price_multiplier = static_cast<float>(fallbackMultiplier);
    const auto product = Shop::GetInAppMetadata(card.type);
    const double price = product ? product->price : card.price;
    const std::string currency = product ? product->isoCurrencyCode : "USD";
    monthlyPopup_ = {{"title", QString::fromStdString(card.title)},
                     {"gems", card.gems},
                     {"daily", card.daily_gems},
                     {"dailyText", QStringLiteral("%1 x %2").arg(monthlyCardDays).arg(card.daily_gems)},
                     {"total", card.gems + monthlyCardDays * card.daily_gems},
                     {"price", Shop::priceText(card.type, card.price)},
                     {"original", Shop::moneyText(price * card.price_multiplier, currency)}};
}

void PacksPanelScript::purchaseMonthlyCard()
{
    sendOpenShop("tapped_iap", "monthly_card", "shop_main_menu");
    const ShopData::MonthlyCard card = Globals::shopData().monthly_card;
    QPointer<PacksPanelScript> self(this);
    Shop::BuyMonthlyCard(
        card.type,
        [self, card] {
            if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
            const double usd = card.price;
            countPurchase(usd);
            if (self) self->setMonthlyCardState(Collect);
            reportPurchase(usd, card.type);
            // The record learns that the card runs.
            Shop::UpdateShopValues();
        },
        [](const std::string& error) { engine::Log::error("purchaseMonthlyCard failed " + error); });
}

// ---- Bundles ---------------------------------------------------------------------------------

std::string PacksPanelScript::GetRandomBackground()
{
    return bundleBackgrounds[engine::Random::cosmetic().range(
        0, static_cast<int>(std::size(bundleBackgrounds)))];
}

double PacksPanelScript::originalBundlePrice(double price, double multiplier)
{
    const double q = price * multiplier;
    const double whole = std::trunc(q);
    const double fraction = q - whole;
    constexpr double epsilon = 1e-6;
    if (fraction > epsilon && fraction <= 0.5 + epsilon) return whole + 0.49;
    if (fraction > 0.5 + epsilon) return whole + 0.99;
    return whole - 1 + 0.99;
}

void PacksPanelScript::createBundle()
{
    stop("BundleTimer");
    bundles_.clear();
    ShopData& shop = Globals::editShopData();
    if (shop.bundles.empty()) {
        if (specialOfferTip) specialOfferTip->Disable();
        Q_EMIT changed();
        return;
    }
    std::vector<std::string> heroPool(std::begin(bundleHeroes), std::end(bundleHeroes));
    for (const ShopData::Bundle& bundle : shop.bundles)
        if (bundle.background_hero != randomWord) std::erase(heroPool, bundle.background_hero);
    for (std::size_t i = 0; i < shop.bundles.size(); ++i) {
        ShopData::Bundle& bundle = shop.bundles[i];
        if (bundle.price_multiplier == -1 || std::isnan(bundle.price_multiplier))
            bundle.price_multiplier = static_cast<float>(fallbackMultiplier);
        if (lower(bundle.background) == randomWord) {
            std::string saved = SavingSystem::LoadString(randomBackgroundKey, "");
            if (saved.empty()) {
                saved = GetRandomBackground();
                SavingSystem::SaveString(randomBackgroundKey, saved);
            }
            bundle.background = saved;
        }
        if (lower(bundle.background_hero) == randomWord && !heroPool.empty())
            bundle.background_hero = heroPool[static_cast<std::size_t>(
                engine::Random::cosmetic().range(0, static_cast<int>(heroPool.size())))];
        bundleAvailableFor = bundle.available_for;
        bundles_.push_back(QVariantMap{
            {"id", static_cast<int>(i)},
            {"title", QString::fromStdString(bundle.title)},
            {"description", QString::fromStdString(bundle.description)},
            {"background", bundleBackgroundArt(bundle.background)},
            {"hero", bundleHeroArt(bundle.background_hero)},
            {"multiplier", QStringLiteral("x%1").arg(static_cast<int>(std::ceil(bundle.price_multiplier)))},
            {"price", Shop::priceText(bundle.type, bundle.price)},
            {"rewards", rewardPreviews(bundle)}});
        if (i == 0 && specialOfferTip) {
            specialOfferTip->Show();
            specialOfferTip->Init(bundle.background_hero, 0, bundleBackgroundArt(bundle.background),
                                  bundleHeroArt(bundle.background_hero), bundleAvailableFor);
        }
    }
    bundleTime_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(bundleAvailableFor));
    every(
        1.0, [this] { bundleTimer(); }, "BundleTimer");
    Q_EMIT changed();
}

void PacksPanelScript::bundleTimer()
{
    bundleAvailableFor -= 1;
    if (bundleAvailableFor <= 0) {
        // The offer is over: the shop says what comes next.
        stop("BundleTimer");
        Shop::UpdateShopValues();
        return;
    }
    bundleTime_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(bundleAvailableFor));
    Q_EMIT changed();
}

void PacksPanelScript::ShowBundlePopup(int id, double closeDelay)
{
    ShopData& shop = Globals::editShopData();
    if (id < 0 || static_cast<std::size_t>(id) >= shop.bundles.size()) return;
    const ShopData::Bundle& bundle = shop.bundles[static_cast<std::size_t>(id)];
    const auto product = Shop::GetInAppMetadata(bundle.type);
    const double price = product ? product->price : bundle.price;
    const std::string currency = product ? product->isoCurrencyCode : "USD";
    const double multiplier = std::isnan(bundle.price_multiplier) || bundle.price_multiplier == -1
                                  ? fallbackMultiplier
                                  : bundle.price_multiplier;
    bundleShown_ = {{"id", id},
                    {"title", QString::fromStdString(bundle.title)},
                    {"description", QString::fromStdString(bundle.description)},
                    {"background", bundleBackgroundArt(bundle.background)},
                    {"hero", bundleHeroArt(bundle.background_hero)},
                    {"multiplier", QStringLiteral("x%1").arg(static_cast<int>(std::ceil(multiplier)))},
                    {"price", Shop::moneyText(price, currency)},
                    {"original", Shop::moneyText(originalBundlePrice(price, multiplier), currency)},
                    {"rewards", rewardPreviews(bundle)}};
    Q_EMIT changed();
    if (PopupScript* popups = PopupScript::instance()) popups->showShopBundlePopup(id, closeDelay);
}

void PacksPanelScript::purchaseBundle(int id)
{
    sendOpenShop("tapped_iap", "bundle_" + std::to_string(id), "shop_main_menu");
    const ShopData& shop = Globals::shopData();
    if (id < 0 || static_cast<std::size_t>(id) >= shop.bundles.size()) return;
    const ShopData::Bundle bundle = shop.bundles[static_cast<std::size_t>(id)];
    Shop::BuyBundle(
        bundle.type,
        [bundle](const Shop::ChestContents& chest) {
            PopupScript* popups = PopupScript::instance();
            if (popups) popups->CloseAll();
            const double usd = bundle.price;
            countPurchase(usd);
            // The chest opens once the store's sheet has gone.
            if (chest && popups) popups->OpenChest(chest, true, {}, bundleChestDelaySeconds);
            Shop::UpdateShopValues([] { SavingSystem::SaveString(randomBackgroundKey, ""); });
            reportPurchase(usd, bundle.type);
        },
        [](const std::string& error) { engine::Log::error("purchaseBundle failed " + error); });
}
