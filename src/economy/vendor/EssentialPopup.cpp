#include "EssentialPopup.h"

#include "Localizer.h"
#include "Node.h"

#include "ConfigParser.h"
#include "Main.h"
#include "NumberText.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"
#include "WireNumbers.h"

#include <QtCore/QPointer>

namespace {

using engine::label;

QString word(EssentialType type)
{
    return type == EssentialType::Liberator ? QStringLiteral("liberator") : QStringLiteral("locksmith");
}

QString keyed(EssentialType type, const char* part)
{
    return engine::Localizer::instance().tr(
        QStringLiteral("essentials.%1.%2").arg(word(type), QLatin1String(part)));
}

double boostOf(const EssentialCard& card)
{
    // Nothing is shown before the popup is first filled.
    if (card.key.empty()) return 0;
    const std::string& value =
        ConfigParser::shopChests.at("shop.chests.essentials." + card.key + ".boost").at(1);
    return rules::parseNumberText(value).value_or(0);
}

// What a Liberator level unlocks, in the player's language: a chest rarity, or every rarity. The
// words of the two common rarities are kept whole, chests and all ("UNCOMMON CHESTS").
QString liberatorUnlocks(const EssentialCard& card)
{
    if (card.bonus1 == "UP TO LEGENDARY") return label("essentials.up_to_legendary");
    static const char* const rarities[] = {"common", "uncommon", "rare", "supreme", "epic", "legendary"};
    const QLatin1String rarity(rarities[std::clamp(card.level, 1, 6) - 1]);
    const auto& labels = engine::Localizer::instance();
    if (card.bonus1.find("COMMON") != std::string::npos)
        return labels.tr(QStringLiteral("essentials.unlocks.%1").arg(rarity));
    return labels.tr(QStringLiteral("chests.rarity.%1").arg(rarity)).toUpper();
}

} // namespace

void EssentialPopup::onCreate()
{
    connect(buyButton, &engine::Pressable::clicked, this, &EssentialPopup::BuyEssential);
    connect(closeButton, &engine::Pressable::clicked, this, [] {
        if (PopupScript* popups = PopupScript::instance()) popups->onClick();
    });
}

void EssentialPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
}

void EssentialPopup::onUpdate()
{
    // Gems spent, grown, or let go by a purchase answered or refused: the price's red follows at once.
    if (affordable() != shownAffordable_) redraw();
}

void EssentialPopup::redraw()
{
    shownAffordable_ = affordable();
    Q_EMIT changed();
}

void EssentialPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
}

void EssentialPopup::Init(const EssentialCard& card, std::function<void()> onBuy)
{
    card_ = card;
    onBuyCallback = std::move(onBuy);
    redraw();
}

QString EssentialPopup::title() const
{
    return keyed(card_.type, "title");
}

QString EssentialPopup::art() const
{
    return QStringLiteral("shop/%1.svg").arg(word(card_.type));
}

QString EssentialPopup::leftTitle() const
{
    if (card_.type == EssentialType::Liberator) return label("essentials.auto_unlocks");
    return label("essentials.simultaneous").replace(QLatin1String("%1"), QString::number(card_.level + 1));
}

QString EssentialPopup::leftText() const
{
    return card_.type == EssentialType::Liberator ? liberatorUnlocks(card_)
                                                  : label("essentials.chest_unlocks");
}

QString EssentialPopup::rightTitle() const
{
    const double boost = boostOf(card_);
    if (card_.type == EssentialType::Liberator)
        return label("essentials.last")
            .replace(QLatin1String("%1"), QString::number(static_cast<int>(boost) / 60));
    return label("essentials.more")
        .replace(QLatin1String("%1"), QString::fromStdString(rules::Util::valToText2(boost * 100)));
}

QString EssentialPopup::rightText() const
{
    return card_.type == EssentialType::Liberator ? label("essentials.free_speed_up")
                                                  : label("essentials.chest_drops");
}

QString EssentialPopup::description() const
{
    return keyed(card_.type, "text");
}

QString EssentialPopup::bottomDescription() const
{
    return keyed(card_.type, "motto");
}

bool EssentialPopup::ownOnItsWay() const
{
    return Shop::buyingEssential(Essentials::name(card_.type));
}

bool EssentialPopup::affordable() const
{
    // Its own purchase on its way was weighed at the tap and holds its price itself.
    return ownOnItsWay() || Shop::gemsAtHand() >= card_.price;
}

void EssentialPopup::BuyEssential()
{
    if (card_.maxed) return;
    const EssentialType type = card_.type;
    QPointer<EssentialPopup> self(this);
    // The card to move on is the one tapped, whichever the popup shows by the answer.
    Shop::EssentialBuy(Essentials::name(type), card_.level, card_.price, [self, type, onBuy = onBuyCallback] {
        Essentials::raiseSavedLevel(type);
        // Answered late, once the service is back, or with another essential bought since, it
        // closes the popups only while this one still shows its own essential, not the other
        // essential's waiting on its answer nor popups the player has opened since.
        const bool shown = self && self->card_.type == type && engine::Node::activeInHierarchy(self->node());
        if (onBuy) onBuy();
        if (PopupScript* popups = PopupScript::instance(); popups && shown) popups->onClick();
    });
}

#include "moc_EssentialPopup.cpp"
