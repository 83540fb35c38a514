/*
 * Fills the gem pack popup whenever it is enabled and words how many gems are missing. Enabling
 * lays the cards with a count of 0, and SetPrice must come after it, since enabling resets the
 * count. Both end in the changed signal, on which QML reads the properties again.
 */
#include "ShopPopup.h"

#include "Localizer.h"

#include "DropCredit.h"
#include "GemPackItems.h"
#include "Globals.h"
#include "PacksPanelScript.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"

void ShopPopup::onCreate()
{
    connect(closeButton, &engine::Pressable::clicked, this, [] {
        if (PopupScript* popups = PopupScript::instance()) popups->onClick();
    });
}

void ShopPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
    setMissing(0);
    buildCards();
    PacksPanelScript::sendOpenShop("open_shop", "", "shop_popup");
}

void ShopPopup::SetPrice(double price)
{
    // The gems that purchases on their way will take are missing too.
    setMissing(rules::roundHalfEven(price - Shop::gemsAtHand()));
}

void ShopPopup::setMissing(int gems)
{
    subtitle_ = engine::Localizer::instance()
                    .counted(QStringLiteral("shop.popup.missing"), gems)
                    .replace(QLatin1String("XXX"), QString::number(gems));
    Q_EMIT changed();
}

void ShopPopup::buildCards()
{
    const ShopData& shop = Globals::shopData();
    gemCards_.clear();
    for (std::size_t id = 0; id < shop.gem_cards.size(); ++id)
        gemCards_.push_back(GemPackItems::packCard(shop, static_cast<int>(id)));
    bonusCard_ = PacksPanelScript::bonusCardOf(Globals::bonusNumber(), Globals::shopBonusReady());
    Q_EMIT changed();
}

void ShopPopup::purchaseGemPack(int id)
{
    // The answer may come after this object is destroyed or the popup closed. The guarded pointer
    // and the active check keep a late answer from sending a click to the popup host.
    QPointer<ShopPopup> self(this);
    PacksPanelScript::purchaseGemPack(
        id,
        [self] {
            if (self && self->isActiveAndEnabled())
                if (PopupScript* popups = PopupScript::instance()) popups->onClick();
        },
        nullptr);
}

#include "moc_ShopPopup.cpp"
