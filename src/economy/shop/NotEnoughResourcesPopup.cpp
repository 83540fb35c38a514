/*
 * Turns a shortage into a list of wants, has each one priced in gems, then exchanges them and runs
 * the caller's actions when the last has arrived. Both forms of Init reset the state, fill wants_
 * and call quote for each entry unless the mana limit forbids the sale; BuyItems sends the
 * exchanges and finishIfDone closes the round. The counter waiting_ serves quotes and exchanges
 * alike, so buying is refused while either kind is unanswered. Every answer carries the opening it
 * belongs to and leaves the popup's state alone if that has changed.
 */
#include "NotEnoughResourcesPopup.h"

#include "Globals.h"
#include "Hero.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "Numbers.h"
#include "PopupScript.h"
#include "ResourceBuildingManager.h"
#include "Shop.h"
#include "SoundManager.h"
#include "Util.h"

#include "NumberText.h"
#include "WireNumbers.h"

#include <cmath>

namespace {

QString text(double value)
{
    return QString::fromStdString(rules::Util::valToText2(value));
}

} // namespace

void NotEnoughResourcesPopup::onCreate()
{
    connect(buyButton, &engine::Pressable::clicked, this, &NotEnoughResourcesPopup::BuyItems);
    connect(closeButton, &engine::Pressable::clicked, this, &NotEnoughResourcesPopup::Hide);
}

// Like the other shortage popups it has no shared background, only its own close control.
void NotEnoughResourcesPopup::Show()
{
    engine::Node::setActive(node(), true);
    SoundManager::PlaySound(SoundType::Popup);
}

void NotEnoughResourcesPopup::Hide()
{
    engine::Node::setActive(node(), false);
}

// A price of 100.2 against a balance of 50 gives 51; a balance above the price gives 0, not a
// negative amount.
double NotEnoughResourcesPopup::missing(double price, double balance)
{
    return std::max(0.0, std::ceil(price - balance));
}

void NotEnoughResourcesPopup::reset()
{
    // The count moves before the lists are emptied, because late answers hold indexes into wants_
    // that are valid only for their own opening. The caller's actions are not touched here; each
    // Init clears them itself.
    ++opening_;
    items_.clear();
    wants_.clear();
    subtitle_.clear();
    priceText_.clear();
    impossibleToBuy = false;
    amountOfManaToCollect = 0;
    waiting_ = 0;
    buying_ = false;
}

void NotEnoughResourcesPopup::want(const std::string& resource, const std::string& type, double amount,
                                   const QString& art)
{
    // The two lists grow together: wants_ drives quotes and exchanges by index, items_ only feeds
    // the view.
    wants_.push_back({resource, type, amount});
    items_.push_back(QVariantMap{{"art", art}, {"amount", text(amount)}});
}

void NotEnoughResourcesPopup::Init(rules::Currency currency, double amount, std::function<void()> callback)
{
    reset();
    onSuccess.clear();
    // An empty function is left out because finishIfDone calls each stored action unchecked, and
    // calling an empty std::function throws.
    if (callback) onSuccess.push_back(std::move(callback));
    std::string name;
    QString art;
    switch (currency) {
    case rules::Currency::Gold:
        name = "Gold";
        art = QStringLiteral("icons/coin.svg");
        break;
    case rules::Currency::Mana:
        name = "Mana";
        art = QStringLiteral("icons/mana.svg");
        break;
    case rules::Currency::Dust:
        name = "Dust";
        art = QStringLiteral("icons/dust.svg");
        break;
    case rules::Currency::Gems:
        engine::Log::error("Exchange for Gems not implemented!");
        Q_EMIT changed();
        return;
    }
    // What upgrades on their way will take is not there to pay with.
    const double d = missing(amount, ResourceBuildingManager::BalanceAtHand(name));
    // With nothing missing there is nothing to sell: wants_ stays empty, which makes buyable()
    // false, and the callback is not run.
    if (d <= 0) {
        Q_EMIT changed();
        return;
    }
    want(name, "", d, art);
    subtitle_ = QStringLiteral("shop.exchange.%1").arg(QString::fromStdString(name).toLower());
    // If maxMana is 1000, up to 6000 missing mana can be bought. At 9000 the sale is locked and
    // 9000 / 6 - 1000 = 500 is the mana still to be collected before the limit reaches that far.
    // No price is asked for in that case.
    if (currency == rules::Currency::Mana && d > exchangeLimit * Globals::maxMana) {
        impossibleToBuy = true;
        amountOfManaToCollect = d / exchangeLimit - Globals::maxMana;
        priceText_ = QStringLiteral("-");
    } else {
        quote(0);
    }
    Q_EMIT changed();
}

void NotEnoughResourcesPopup::Init(const QString& relicArt, const std::string& heroName, double manaAmount,
                                   int relicsAmount)
{
    reset();
    onSuccess.clear();
    // The amounts arrive as shortages already, so no balance is subtracted here.
    const double mana = std::ceil(std::max(0.0, manaAmount));
    if (mana > 0) want("Mana", "", mana, QStringLiteral("icons/mana.svg"));
    if (relicsAmount > 0) want("Relics", heroName, relicsAmount, relicArt);
    subtitle_ = mana > 0 && relicsAmount > 0 ? QStringLiteral("shop.exchange.both")
                : mana > 0                   ? QStringLiteral("shop.exchange.mana")
                                             : QStringLiteral("shop.exchange.relics");
    // Too much missing mana locks the whole sale, so the relics are not priced either.
    if (mana > exchangeLimit * Globals::maxMana) {
        impossibleToBuy = true;
        amountOfManaToCollect = mana / exchangeLimit - Globals::maxMana;
        priceText_ = QStringLiteral("-");
    } else {
        for (std::size_t i = 0; i < wants_.size(); ++i)
            quote(i);
    }
    Q_EMIT changed();
}

void NotEnoughResourcesPopup::addOnSuccess(std::function<void()> action)
{
    if (action) onSuccess.push_back(std::move(action));
}

// Wants already bought cost nothing more, which is what makes a retry charge only for the rest. A
// want without a quote counts as 0, so the sum is the full price only once waiting_ is back at 0.
int NotEnoughResourcesPopup::gemsPrice() const
{
    int gems = 0;
    for (const Want& w : wants_)
        if (!w.bought) gems += w.gems;
    return gems;
}

void NotEnoughResourcesPopup::quote(std::size_t index)
{
    ++waiting_;
    // The callbacks keep the opening, a guarded pointer and the index rather than a reference,
    // since the popup may be gone or its wants replaced when the answer comes.
    const int opening = opening_;
    QPointer<NotEnoughResourcesPopup> self(this);
    const Want& w = wants_[index];
    NetworkHelper::ExchangeGetPrice(
        w.resource, w.type, rules::numberText(w.amount),
        [self, opening, index](double price) {
            if (!self || self->opening_ != opening) return;
            self->wants_[index].gems = static_cast<int>(std::nearbyint(price));
            self->wants_[index].quoted = true;
            --self->waiting_;
            // The text is a running sum: quotes of 30 and 12 show 30 first, then 42.
            self->priceText_ = QString::number(self->gemsPrice());
            Q_EMIT self->changed();
        },
        [self, opening](const std::string&) {
            if (!self || self->opening_ != opening) return;
            --self->waiting_;
            // One failed quote locks the whole sale, as the total can't be known. The zero amount
            // makes BuyItems choose the general message instead of one naming a figure.
            self->impossibleToBuy = true;
            self->amountOfManaToCollect = 0;
            self->priceText_ = QStringLiteral("-");
            Q_EMIT self->changed();
        });
}

void NotEnoughResourcesPopup::BuyItems()
{
    if (buying_ || waiting_ > 0) return;
    if (impossibleToBuy) {
        if (PopupScript* popups = PopupScript::instance()) {
            const QString description = amountOfManaToCollect > 0
                                            ? engine::Localizer::instance()
                                                  .tr(QStringLiteral("shop.exchange.earn"))
                                                  .arg(text(std::ceil(amountOfManaToCollect)))
                                            : QStringLiteral("shop.exchange.earn_more");
            popups->ShowInfoPopup(QStringLiteral("heroes.not_enough_mana"), description);
        }
        return;
    }
    const int price = gemsPrice();
    // With a price of 120 and 90 gems at hand, the gem popup opens for 30. Its retry enters
    // BuyItems from the top, so every check is made again.
    if (Shop::gemsAtHand() < price) {
        QPointer<NotEnoughResourcesPopup> self(this);
        Shop::ShowNotEnoughGemsPopup(price - Shop::gemsAtHand(), [self] {
            if (self) self->BuyItems();
        });
        return;
    }
    buying_ = true;
    const int opening = opening_;
    QPointer<NotEnoughResourcesPopup> self(this);
    for (std::size_t i = 0; i < wants_.size(); ++i) {
        if (wants_[i].bought) continue;
        ++waiting_;
        // The want is copied because its answer must be settled even after the popup has been
        // reset or destroyed.
        const Want w = wants_[i];
        // Each exchange holds its own gems, and both of its answers release exactly that hold.
        const HeldBalances::Held held = Shop::holdGems(w.gems);
        NetworkHelper::Exchange(
            w.resource, w.type, rules::numberText(w.amount),
            [self, opening, i, w, held](const OfflineBonusesData::Item& item) {
                // Each exchange is settled on its own answer: its resource in, its gems out.
                const double amount = item ? rules::parseNumberText(item->Amount()).value_or(0) : w.amount;
                // The balances change before the popup is checked: the exchange has taken place
                // whether or not anyone still looks at this opening.
                if (w.resource == "Mana") Globals::setMana(Globals::mana() + amount);
                if (w.resource == "Gold") Globals::setGold(Globals::gold() + amount);
                if (w.resource == "Dust") Globals::setDust(Globals::dust() + amount);
                if (w.resource == "Relics")
                    Globals::AddRelic(w.type, Util::GetRelicColor(Main::GetHero(w.type)),
                                      rules::saturatedInt(amount));
                // The hold ends before the balance drops, so the same gems are not held and spent
                // at once.
                Shop::releaseGems(held);
                Globals::setGem(Globals::gem() - w.gems);
                if (!self || self->opening_ != opening) return;
                self->wants_[i].bought = true;
                --self->waiting_;
                self->finishIfDone();
            },
            [self, opening, held](const std::string&) {
                Shop::releaseGems(held);
                if (!self || self->opening_ != opening) return;
                --self->waiting_;
                if (self->waiting_ == 0) self->buying_ = false;
                Q_EMIT self->changed();
            });
    }
    Q_EMIT changed();
}

void NotEnoughResourcesPopup::finishIfDone()
{
    if (waiting_ > 0) return;
    buying_ = false;
    for (const Want& w : wants_)
        if (!w.bought) {
            // One failed: a retry buys only what is still missing; the caller's action waits.
            priceText_ = QString::number(gemsPrice());
            Q_EMIT changed();
            return;
        }
    // The actions are moved to a local list and the popup is hidden first, because an action may
    // call Init again, which clears onSuccess while this loop is still running.
    auto actions = std::move(onSuccess);
    onSuccess.clear();
    Hide();
    for (auto& action : actions)
        action();
}

#include "moc_NotEnoughResourcesPopup.cpp"
