/*
 * Turns the current shop record into the card lists the tab binds to, and carries a tapped card
 * through popup, purchase and grant. Init reads the saved essential levels, builds the cards and
 * restarts the countdown; buildCards runs again when the gems at hand move or a purchase is
 * answered. Cards go by their position in the record, counted from 1, and BuyChest and BuyDrop
 * turn that number back into an index. Answers may come after the record was replaced or the tab
 * destroyed, so the callbacks look the record up anew and hold the tab by a guarded pointer.
 */
#include "ChestsWindow.h"

#include "BuyDropPopup.h"
#include "EssentialPopup.h"
#include "Letters.h"

#include "Localizer.h"

#include "AnalyticsManager.h"
#include "DisplayCatalogues.h"
#include "DropCredit.h"
#include "DropResourceManager.h"
#include "Durations.h"
#include "Globals.h"
#include "Log.h"
#include "Main.h"
#include "NumberText.h"
#include "PopupScript.h"
#include "Shop.h"
#include "TutorialManager.h"
#include "Util.h"
#include "WireNumbers.h"

#include <cctype>
#include <cmath>

namespace {

using engine::label;

// A hero's name in the player's language; a kind with no name of its own is shown as it is.
QString heroName(const std::string& kind)
{
    // The lookup key is lower case whatever case the record uses. Getting the key itself back from
    // label is taken to mean there is no translation, and the kind is then shown untouched.
    const QString key = QString::fromStdString("heroes." + rules::lower(kind) + ".name");
    const QString name = label(key);
    return name != key ? name : QString::fromStdString(kind);
}

// The rarity word as it agrees with the drop it names ("common" gold, mana or rune in languages
// where those differ); a kind without words of its own takes the chest's.
QString rarityLabel(const std::string& kind, const std::string& rarity)
{
    // A rune of rarity epic tries "vendor.drop.rarity.rune.epic" first and falls back to
    // "chests.rarity.epic" when label hands the key back unchanged.
    const QString own = QString::fromStdString("vendor.drop.rarity." + kind + "." + rarity);
    const QString word = label(own);
    return word != own ? word : label(QString::fromStdString("chests.rarity." + rarity));
}

QString bonusText(int discount)
{
    // A discount of 0 means no offer and gives an empty text; 20 puts "20" in place of the %1 of
    // the translated phrase.
    return discount != 0
               ? label(QStringLiteral("vendor.off")).replace(QLatin1String("%1"), QString::number(discount))
               : QString();
}

// Empty for loot that carries no rarity, for a rarity left unset and for a missing item, since a
// dynamic_cast of a null pointer yields null. Callers choose their own fallback.
std::string rarityOf(const OfflineBonusesData::Item& item)
{
    if (auto* base = dynamic_cast<const OfflineBonusesData::BaseLootItem*>(item.get()))
        return base->Rarity.value_or("");
    return {};
}

// The amount travels as text. Missing loot and text that doesn't parse both count as 0, so callers
// need no check of their own.
double amountOf(const OfflineBonusesData::Item& item)
{
    return item ? rules::parseNumberText(item->Amount()).value_or(0) : 0;
}

} // namespace

void ChestsWindow::onCreate()
{
    connect(liberatorCard, &engine::Pressable::clicked, this,
            [this] { SelectEssential(EssentialType::Liberator); });
    connect(locksmithCard, &engine::Pressable::clicked, this,
            [this] { SelectEssential(EssentialType::Locksmith); });
    // A hidden tab skips the rebuild because onEnable runs Init, which builds the cards afresh
    // anyway.
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) {
        if (isActiveAndEnabled()) buildCards();
    });
}

void ChestsWindow::onEnable()
{
    Init();
}

// Compared every update because the gems at hand also depend on purchases still on their way,
// which can change without the gem count itself changing. buildCards stores the new figure, so one
// change causes one rebuild.
void ChestsWindow::onUpdate()
{
    // Gems spent, or let go by a purchase answered or refused, move the cards' red.
    if (Shop::gemsAtHand() != laidGems_) buildCards();
}

void ChestsWindow::Init()
{
    liberator_ = Essentials::card(EssentialType::Liberator, Essentials::savedLevel(EssentialType::Liberator));
    locksmith_ = Essentials::card(EssentialType::Locksmith, Essentials::savedLevel(EssentialType::Locksmith));
    buildCards();
    // Init runs again on every showing and on a new record, so the running countdown is stopped
    // first; otherwise two would write newDeal_ in turn.
    stop("NewDealTimer");
    start(NewDealTimer(Globals::shopData().time_left), "NewDealTimer");
}

// Works out everything a card or the purchase popup shows from the record alone, touching no state
// of the tab, so buildCards and BuyDrop get the same look for the same card. An empty art tells
// buildCards that there is nothing to draw.
ChestsWindow::DropLook ChestsWindow::dropLook(const ShopData::DropCard& card)
{
    DropLook look;
    const std::string rarity = rarityOf(card.realLoot);
    std::string catalogueName = card.item;
    // A crystal and a hero's relics have pictures of their own.
    QString ownArt;
    if (card.item.find("Relics") != std::string::npos) {
        engine::Log::info("Get Relics settings " + card.item);
        if (auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(card.realLoot.get()))
            ownArt = QString::fromStdString("items/" + Util::GetRelicReference(relics->HeroType) + ".svg");
    } else if (card.item == "Rune") {
        // The rarity keeps its case here, so "Epic" looks up "Rune.Epic" in the catalogue.
        catalogueName = "Rune." + rarity;
        // The stone of its rarity, as the chest opening draws it.
        if (card.realLoot) ownArt = LootLook::of(*card.realLoot).art;
        engine::Log::info("Get Rune settings " + catalogueName);
    } else if (card.item == "Crystals" && card.realLoot) {
        // Crystals are catalogued by their type rather than by the card's item. If the loot is of
        // another class, the item name stays and the picture comes from the catalogue.
        if (auto* crystals = dynamic_cast<const OfflineBonusesData::Crystals*>(card.realLoot.get())) {
            catalogueName = crystals->Type;
            ownArt = QString::fromStdString("items/" + crystals->Type + ".svg");
        }
        engine::Log::info("Get Crystals settings " + catalogueName);
    }
    look.name = QString::fromStdString(catalogueName);
    const std::string kind = rules::lower(card.item);
    // Only the word shown falls back to common; the tint below is given the rarity as the record
    // has it, even when empty.
    std::string rarityWord = rules::lower(rarity.empty() ? "common" : rarity);
    look.title = label(QStringLiteral("loot.") + QString::fromStdString(kind)).toUpper();
    look.rarity = rarityLabel(kind, rarityWord).toUpper();
    const double value = amountOf(card.realLoot);
    const std::string shown = rules::Util::valToText2(value);
    // Relics, crystals and rerolls write their amount as a count with an "x", a rune leaves the
    // value empty, and other drops show the bare number. The test is on the lower-case item and
    // matches anywhere in it.
    if (kind.find("relics") != std::string::npos) {
        auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(card.realLoot.get());
        // The relics' rarity line names their hero.
        look.rarity = relics ? heroName(relics->HeroType).toUpper() : QString();
        rarityWord = relics ? rules::lower(relics->HeroType) : std::string();
        look.value = QStringLiteral("x") + QString::fromStdString(shown);
    } else if (kind.find("rune") != std::string::npos) {
        // Its stone is drawn in its rarity's colour already.
    } else if (kind.find("crystal") != std::string::npos || kind.find("reroll") != std::string::npos) {
        look.tint = kind.find("crystal") != std::string::npos ? Util::RarityTint(rarity) : QString();
        look.value = QStringLiteral("x") + QString::fromStdString(shown);
    } else {
        look.value = QString::fromStdString(shown);
    }
    // A picture of the drop's own wins over the catalogue's. With neither, art stays empty.
    if (!ownArt.isEmpty())
        look.art = ownArt;
    else if (const auto* settings = PossibleBonusItems::shared().GetItemSettings(catalogueName))
        look.art = QString::fromStdString(settings->sprite);
    // Built from untranslated words so that reports agree across languages: a rune of rarity
    // "Epic" gives "epic.rune.epic".
    look.category = rarityWord + "." + rules::lower(catalogueName);
    return look;
}

void ChestsWindow::buildCards()
{
    const ShopData& shop = Globals::shopData();
    // Less what the purchases on their way hold, which a tap finds spent.
    const int gems = Shop::gemsAtHand();
    // Stored before the cards are laid, so that onUpdate compares against the very figure their
    // affordable flags were worked out from.
    laidGems_ = gems;
    chestCards_.clear();
    for (std::size_t i = 0; i < shop.chest_cards.size(); ++i) {
        const ShopData::ChestCard& card = shop.chest_cards[i];
        const auto* settings = ChestWindowItems::shared().GetItemSettings(card.rarity);
        // Numbers follow positions in the record, which the purchases name; a rarity without its
        // picture keeps its place empty.
        if (!settings) continue;
        // The same conversion as in BuyChest, so the price on the card is the price the purchase
        // names.
        const int price = static_cast<int>(card.gems);
        const std::string rarity = rules::lower(card.rarity);
        const auto* special = PossibleBonusItems::shared().GetItemSettings(card.name);
        // With three chests in the record and no picture for the second, the row holds the ids 1
        // and 3.
        chestCards_.push_back(QVariantMap{
            {QStringLiteral("id"), static_cast<int>(i) + 1},
            {QStringLiteral("title"), label(QStringLiteral("vendor.stage"))
                                          .replace(QLatin1String("%1"), QString::number(card.unlock_stage))},
            {QStringLiteral("rarity"),
             label(QStringLiteral("chests.rarity.") + QString::fromStdString(rarity)).toUpper()},
            {QStringLiteral("art"),
             QStringLiteral("chests/%1-closed.svg").arg(QString::fromStdString(rarity))},
            {QStringLiteral("specialArt"), special ? QString::fromStdString(special->sprite) : QString()},
            {QStringLiteral("price"), price},
            {QStringLiteral("affordable"), gems >= price},
            {QStringLiteral("bought"), card.bought.value_or(false)},
            {QStringLiteral("bonus"), card.discount != 0},
            {QStringLiteral("bonusText"), bonusText(card.discount)}});
    }
    dropCards_.clear();
    if (shop.drop_cards) {
        for (std::size_t i = 0; i < shop.drop_cards->size(); ++i) {
            const ShopData::DropCard& card = (*shop.drop_cards)[i];
            const DropLook look = dropLook(card);
            engine::Log::info("DROP CARD " + look.name.toStdString());
            // Skipping the card leaves the ids of the later ones as they are, since they come from
            // the index and not from the length of the list.
            if (look.art.isEmpty()) continue;
            dropCards_.push_back(QVariantMap{{QStringLiteral("id"), static_cast<int>(i) + 1},
                                             {QStringLiteral("title"), look.title},
                                             {QStringLiteral("rarity"), look.rarity},
                                             {QStringLiteral("value"), look.value},
                                             {QStringLiteral("art"), look.art},
                                             {QStringLiteral("tint"), look.tint},
                                             {QStringLiteral("price"), card.gems},
                                             {QStringLiteral("affordable"), gems >= card.gems},
                                             {QStringLiteral("bought"), card.bought},
                                             {QStringLiteral("bonus"), card.discount != 0},
                                             {QStringLiteral("bonusText"), bonusText(card.discount)}});
        }
    }
    // The one signal covers all the bound properties. The essentials' maps are made on reading, so
    // their affordable flags are refreshed by it too.
    Q_EMIT changed();
}

// Counts on a copy of the seconds left and runs until it is stopped. From 2 it shows 2, 1 and 0,
// asks the shop at 0, and then goes on below zero with the label held at 0.
engine::Routine ChestsWindow::NewDealTimer(int time)
{
    for (;;) {
        // Once the renewal is due the label waits on it rather than counting below nothing, and
        // the shop is asked once for the new deals.
        newDeal_ = label(QStringLiteral("vendor.new_deal"))
                       .replace(QLatin1String("%1"),
                                QString::fromStdString(rules::Util::valToTime(std::max(0, time))));
        Q_EMIT changed();
        // The test is for exactly 0, not for 0 or less, or the shop would be asked again every
        // second while the answer is awaited.
        if (time == 0) Shop::UpdateShopValues();
        co_await engine::Seconds{1};
        --time;
    }
}

// Called with the old record once the new one is in place. A hidden tab needs nothing, as its next
// showing builds from the current record.
void ChestsWindow::ShopChanged(const ShopData& before)
{
    if (!isActiveAndEnabled()) return;
    const ShopData& now = Globals::shopData();
    // Compares what makes a deal the same offer, in order. The bought flag and the discount are
    // left out, so a record that differs only in these doesn't close an open popup.
    auto sameChests = [&] {
        if (before.chest_cards.size() != now.chest_cards.size()) return false;
        for (std::size_t i = 0; i < now.chest_cards.size(); ++i) {
            const auto &a = before.chest_cards[i], &b = now.chest_cards[i];
            if (a.rarity != b.rarity || a.gems != b.gems || a.name != b.name ||
                a.unlock_stage != b.unlock_stage)
                return false;
        }
        return true;
    };
    // A missing list and an empty one count as equal. Past the size check a count above 0 means
    // both lists exist, which the dereferences in the loop rely on.
    auto sameDrops = [&] {
        const std::size_t n = now.drop_cards ? now.drop_cards->size() : 0;
        if ((before.drop_cards ? before.drop_cards->size() : 0) != n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            const auto &a = (*before.drop_cards)[i], &b = (*now.drop_cards)[i];
            if (a.item != b.item || a.gems != b.gems || amountOf(a.realLoot) != amountOf(b.realLoot) ||
                rarityOf(a.realLoot) != rarityOf(b.realLoot))
                return false;
        }
        return true;
    };
    const bool renewed = !sameChests() || !sameDrops();
    // A popup open on a card of the old deals would buy whatever card now has its number.
    if (PopupScript* popups = PopupScript::instance(); renewed && popups && popups->somePopupActive())
        popups->onClick();
    // Runs even when the deals are the same, to take over bought flags, discounts, essential
    // levels and the time left.
    Init();
}

void ChestsWindow::BuyChest(int id)
{
    auto& cards = Globals::editShopData().chest_cards;
    // Checked before 1 is taken off: the id comes from the view, and 0 would wrap round to a huge
    // index.
    if (id < 1 || static_cast<std::size_t>(id) > cards.size()) return;
    ShopData::ChestCard& card = cards[static_cast<std::size_t>(id) - 1];
    // Gives an unset flag a value, so that reading it on the next line is defined.
    if (!card.bought) card.bought = false;
    if (*card.bought) return;
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    const int price = static_cast<int>(card.gems);
    RewardChest::GuaranteedDrops drops;
    drops.Gold = {card.drop_range.Gold.Min, card.drop_range.Gold.Max};
    drops.Mana = {card.drop_range.Mana.Min, card.drop_range.Mana.Max};
    // Copied out of the record, because the reference to the card may no longer hold once the
    // purchase is answered.
    const std::string rarity = card.rarity;
    // Turns null if the tab is destroyed before the answer, so the callback can tell.
    QPointer<ChestsWindow> self(this);
    popups->OpenChestPopup(
        QString::fromStdString(rarity), price, true, drops, card.name,
        QString::fromStdString(card.description), card.unlock_stage, 0, {}, [self, id, price, rarity] {
            Shop::ChestBuy(id, price, [self, id, rarity](const Shop::ChestContents& chest) {
                if (PopupScript* p = PopupScript::instance()) p->OpenChest(chest, true, {}, 0);
                // Fetched anew rather than through the earlier reference. The flag is set whether
                // or not the tab still exists; only the rebuild needs it.
                auto& list = Globals::editShopData().chest_cards;
                // The record may have been replaced meanwhile: mark the card only if it is still this one.
                if (static_cast<std::size_t>(id) <= list.size() &&
                    list[static_cast<std::size_t>(id) - 1].rarity == rarity)
                    list[static_cast<std::size_t>(id) - 1].bought = true;
                if (self) self->buildCards();
            });
        });
}

void ChestsWindow::BuyDrop(int id)
{
    const auto& drops = Globals::shopData().drop_cards;
    if (!drops || id < 1 || static_cast<std::size_t>(id) > drops->size()) return;
    // A copy, since the callbacks below outlive this call and must charge and grant the drop that
    // was tapped even if the record is replaced meanwhile.
    const ShopData::DropCard card = (*drops)[static_cast<std::size_t>(id) - 1];
    if (card.bought) return;
    BuyDropPopup* popup = BuyDropPopup::instance();
    PopupScript* popups = PopupScript::instance();
    if (!popups || !PopupScript::present(popup ? popup->node() : nullptr, "BuyDropPopup")) return;
    const DropLook look = dropLook(card);
    // The popup is one shared instance, so its look and its action are both replaced before it is
    // shown; a stale action would buy the drop opened before.
    popup->Init(look, card.gems, id);
    QPointer<ChestsWindow> self(this);
    popup->AddButtonClickEvent([self, id, card, look] {
        Shop::DropBuy(id, card.gems, [self, id, card, look] {
            // Answered with another drop bought since, or late, it closes the popups only while its
            // own drop's popup is up, not another drop's waiting on its answer.
            BuyDropPopup* shown = BuyDropPopup::instance();
            PopupScript* p = PopupScript::instance();
            if (p && shown && shown->shows(id)) p->onClick();
            auto& list = Globals::editShopData().drop_cards;
            if (list && static_cast<std::size_t>(id) <= list->size())
                (*list)[static_cast<std::size_t>(id) - 1].bought = true;
            // Doesn't depend on the tab or the popup: a drop that was paid for is granted even if
            // both are gone.
            grantDrop(card, look);
            if (self) self->buildCards();
        });
    });
    popups->ShowPopup(popup->node());
}

// Reports first and grants second, so a card without loot is still reported, with a quantity of 0,
// before the early return.
void ChestsWindow::grantDrop(const ShopData::DropCard& card, const DropLook& look)
{
    const double value = amountOf(card.realLoot);
    auto& purchase = AnalyticsManager::NewPurchase();
    purchase.item_id = "vendor.drop";
    purchase.item_category = look.category;
    purchase.item_quantity_received = value;
    purchase.virtual_currency = "Gems";
    purchase.virtual_amount = card.gems;
    AnalyticsManager::SendPurchaseEvent();
    if (!card.realLoot) return;
    // Relics are added under their hero and that hero's colour, with the amount rounded; other
    // loot is applied through the shop.
    if (rules::lower(card.item) == "relics") {
        auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(card.realLoot.get());
        const std::string hero = relics ? relics->HeroType : std::string();
        Globals::AddRelic(hero, Util::GetRelicColor(Main::GetHero(hero)), rules::roundHalfEven(value));
    } else {
        Shop::ApplyValues(*card.realLoot);
    }
    // The loot has been added by this point, so a missing instance doesn't stop the grant.
    if (DropResourceManager::Instance)
        DropResourceManager::Instance->SpawnResources(std::string(card.realLoot->name()), nullptr, true,
                                                      false, LootLook::of(*card.realLoot), true, true, true);
}

// Returns a reference so that EssentialNewLevel can overwrite the stored card through it.
EssentialCard& ChestsWindow::cardOf(EssentialType type)
{
    return type == EssentialType::Liberator ? liberator_ : locksmith_;
}

void ChestsWindow::SelectEssential(EssentialType type)
{
    const EssentialCard& card = cardOf(type);
    if (card.maxed) return;
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    // Stage 29 still gets the locked notice and stage 30 opens the popup. A Locksmith has no such
    // gate.
    if (type == EssentialType::Liberator && TutorialManager::tutorialStage() < liberatorTutorialStage) {
        popups->ShowInfoPopup(QStringLiteral("essentials.liberator.locked"),
                              QStringLiteral("essentials.liberator.locked.text"));
        return;
    }
    EssentialPopup* essentialPopup = EssentialPopup::instance();
    if (!PopupScript::present(essentialPopup ? essentialPopup->node() : nullptr, "EssentialPopup")) return;
    QPointer<ChestsWindow> self(this);
    // The popup calls this after it has raised the saved level, which is why EssentialNewLevel can
    // simply read that level again.
    essentialPopup->Init(card, [self, type] {
        if (self) self->EssentialNewLevel(type);
    });
    popups->ShowPopup(essentialPopup->node());
}

void ChestsWindow::EssentialNewLevel(EssentialType type)
{
    cardOf(type) = Essentials::card(type, Essentials::savedLevel(type));
    Q_EMIT changed();
}

// Title and description are left as keys here, unlike the chest and drop cards' texts, which are
// already translated. A Liberator at level 2 gives "essentials.liberator.title",
// "shop/liberator.svg" and "essentials.liberator.card2".
QVariantMap ChestsWindow::view(const EssentialCard& card)
{
    const QString word =
        card.type == EssentialType::Liberator ? QStringLiteral("liberator") : QStringLiteral("locksmith");
    QVariantMap v;
    v.insert(QStringLiteral("title"), QStringLiteral("essentials.%1.title").arg(word));
    v.insert(QStringLiteral("art"), QStringLiteral("shop/%1.svg").arg(word));
    v.insert(QStringLiteral("level"), card.level);
    v.insert(QStringLiteral("maxed"), card.maxed);
    v.insert(QStringLiteral("price"), QString::number(card.price));
    v.insert(QStringLiteral("affordable"), Shop::gemsAtHand() >= card.price);
    v.insert(QStringLiteral("description"), QStringLiteral("essentials.%1.card%2").arg(word).arg(card.level));
    return v;
}

#include "moc_ChestsWindow.cpp"
