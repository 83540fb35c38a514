// The packs tab's bundle offers: their cards with a background and a hero, drawn at random where
// the record says so, the countdown to the offer's end, the popup that shows one, and the bundle
// bought through the store with its chest opened.

#include "Letters.h"
#include "PacksPanelParts.h"
#include "PacksPanelScript.h"

#include "Globals.h"
#include "Log.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Random.h"
#include "SavingSystem.h"
#include "Shop.h"
#include "SpecialOfferTip.h"

#include "Durations.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace PacksPanelParts;
using rules::lower;

constexpr const char* randomBackgroundKey = "RandomBundleBackground";
constexpr const char* randomWord = "random";
constexpr double bundleChestDelaySeconds = 2;
constexpr const char* bundlePopupName = "BundlePopup";
// The bundle card shows at most this many rewards with repeats; more are shown one per kind.
constexpr std::size_t previewsWithRepeats = 4;
constexpr const char* bundleBackgrounds[] = {"castle", "forest", "night"};
constexpr const char* bundleHeroes[] = {"Arthur_02", "Circe_02", "Balrog_02",
                                        "Merlin_02", "Drogo_02", "Celeste_02"};

// A chest is drawn closed by its rarity, "common" when it has none, and carries no value text.
// Every other reward uses the card that the chest window makes for it.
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
        // The limit looks at the whole reward list, not at the previews made so far. Four rewards
        // with gold three times give four previews; five rewards with gold twice give four, the
        // second gold being dropped.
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
    // "Arthur_02" becomes cast/arthur-1.svg: the number after the underscore is lowered by one and
    // held within 0 to 2, so "_01" gives 0 and "_04" gives 2. A name without an underscore gets
    // tier 1, and text that is no number counts as 0 and ends at tier 0.
    const auto cut = hero.find('_');
    const std::string name = lower(hero.substr(0, cut));
    int tier = 1;
    if (cut != std::string::npos) tier = std::clamp(std::atoi(hero.c_str() + cut + 1) - 1, 0, 2);
    return QStringLiteral("cast/%1-%2.svg").arg(QString::fromStdString(name)).arg(tier);
}

} // namespace

std::string PacksPanelScript::GetRandomBackground()
{
    // The array's size is passed as the upper bound, so range must stop short of it for the index
    // to stay valid.
    return bundleBackgrounds[engine::Random::cosmetic().range(
        0, static_cast<int>(std::size(bundleBackgrounds)))];
}

// Shapes the multiplied price into one ending in .49 or .99. A price of 4.10 times 2 is 8.20 and
// gives 8.49; 4.99 times 3 is 14.97 and gives 14.99; a whole 20 steps down to 19.99. The epsilon
// absorbs floating-point error, so a product a hair above a whole number or above .50 is still
// treated as exactly that.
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

// Rebuilds the bundle cards from the shop data and restarts the countdown. Random choices and the
// fallback multiplier are written back into the shop data itself, so ShowBundlePopup and
// rewriteFigures later read the same hero, background and multiplier that the card was built with.
void PacksPanelScript::createBundle()
{
    // The old countdown stops before anything else, so it can't go on ticking when there are no
    // bundles left.
    stop("BundleTimer");
    bundles_.clear();
    ShopData& shop = Globals::editShopData();
    if (shop.bundles.empty()) {
        if (specialOfferTip) specialOfferTip->Disable();
        Q_EMIT changed();
        return;
    }
    std::vector<std::string> heroPool(std::begin(bundleHeroes), std::end(bundleHeroes));
    // Heroes named outright by a bundle leave the pool first, whatever their place in the list, so
    // a random draw can't repeat one of them.
    for (const ShopData::Bundle& bundle : shop.bundles)
        if (bundle.background_hero != randomWord) std::erase(heroPool, bundle.background_hero);
    for (std::size_t i = 0; i < shop.bundles.size(); ++i) {
        ShopData::Bundle& bundle = shop.bundles[i];
        // Both -1 and NaN stand for a multiplier that was not given.
        if (bundle.price_multiplier == -1 || std::isnan(bundle.price_multiplier))
            bundle.price_multiplier = static_cast<float>(fallbackMultiplier);
        if (lower(bundle.background) == randomWord) {
            // The drawn background is saved and reused for as long as a saved one is found, so it
            // survives a reload of the shop data, and all bundles asking for a random one share
            // it. The hero is not saved and is drawn again whenever the data says "random" afresh.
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
        // The tip has room for one offer and takes the first bundle. This runs after the random
        // choices are settled, so tip and card show the same art.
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
    Q_EMIT bundleTimeChanged();
}

// Refreshes only prices and rewards on the cards that exist, leaving the art and the countdown as
// they are; calling createBundle instead would restart the timer.
void PacksPanelScript::rewriteFigures()
{
    const ShopData& shop = Globals::shopData();
    for (QVariant& entry : bundles_) {
        QVariantMap card = entry.toMap();
        const auto id = static_cast<std::size_t>(card["id"].toInt());
        // A card may be older than the shop data it is matched with, so an index beyond the
        // current bundles is passed over.
        if (id >= shop.bundles.size()) continue;
        const ShopData::Bundle& bundle = shop.bundles[id];
        card["price"] = Shop::priceText(bundle.type, bundle.price);
        card["rewards"] = rewardPreviews(bundle);
        // toMap returned a copy, so the changed card has to be stored back into the list.
        entry = card;
    }
    if (monthlyState_ == Inactive) populateMonthlyCardPopup();
    if (ready_) createPacks();
    Q_EMIT changed();
}

void PacksPanelScript::bundleTimer()
{
    bundleAvailableFor -= 1;
    // An offer with 1 second left reaches 0 on the next tick and goes straight to the refresh
    // without showing 0. The timer is stopped first, or each further second would ask for another
    // refresh.
    if (bundleAvailableFor <= 0) {
        // The offer is over: the shop says what comes next.
        stop("BundleTimer");
        Shop::UpdateShopValues();
        return;
    }
    bundleTime_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(bundleAvailableFor));
    Q_EMIT bundleTimeChanged();
}

void PacksPanelScript::ShowBundlePopup(int id, double closeDelay)
{
    ShopData& shop = Globals::editShopData();
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= shop.bundles.size()) return;
    const ShopData::Bundle& bundle = shop.bundles[static_cast<std::size_t>(id)];
    const auto product = Shop::GetInAppMetadata(bundle.type);
    // The store's price and currency go together: with product data both come from it, without it
    // the record's own price is shown as US dollars.
    const double price = product ? product->price : bundle.price;
    const std::string currency = product ? product->isoCurrencyCode : "USD";
    const double multiplier = std::isnan(bundle.price_multiplier) || bundle.price_multiplier == -1
                                  ? fallbackMultiplier
                                  : bundle.price_multiplier;
    // The popup's content is complete and announced before the popup is asked to open, so it
    // doesn't appear with the previous bundle's figures.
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
    // The bundle is copied, not referenced, because the success step runs later and the shop data
    // may have been replaced by then.
    const ShopData::Bundle bundle = shop.bundles[static_cast<std::size_t>(id)];
    Shop::BuyBundle(
        bundle.type,
        [bundle](const Shop::ChestContents& chest) {
            PopupScript* popups = PopupScript::instance();
            // Whether the bundle popup is the one showing has to be read before CloseAll, and the
            // choice of how to open the chest below still depends on it.
            const bool own = ownPopupShown(bundlePopupName);
            if (popups && own) popups->CloseAll();
            // The counts and reports use the record's own price, not the store's local one, so the
            // figures stay in one currency.
            const double usd = bundle.price;
            countPurchase(usd);
            // The chest opens once the store's sheet has gone; granted late, once the player has
            // closed what is open now.
            if (chest && popups && own) {
                popups->OpenChest(chest, true, {}, bundleChestDelaySeconds);
            } else if (chest) {
                if (OpenChestWindow* window = OpenChestWindow::instance()) window->ShowWhenFree(chest);
            }
            Shop::UpdateShopValues([] { SavingSystem::SaveString(randomBackgroundKey, ""); });
            reportPurchase(usd, bundle.type);
        },
        [](const std::string& error) { engine::Log::error("purchaseBundle failed " + error); });
}
