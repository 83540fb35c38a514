#pragma once
// What the packs tab's files share: the multiplier shown where the record sets none, and how a
// store purchase is counted and reported.

#include "AnalyticsManager.h"
#include "GameServices.h"
#include "Globals.h"
#include "Node.h"
#include "PopupScript.h"

#include "Analytics.h"

#include <string>

namespace PacksPanelParts {

// A multiplier the record leaves unset is shown as five times the price.
constexpr double fallbackMultiplier = 5;

// Whether the popup a purchase was made from is still up as its grant arrives. Granted late, once
// the player has moved on, a purchase leaves the popups the player has opened since alone.
inline bool ownPopupShown(const char* name)
{
    PopupScript* popups = PopupScript::instance();
    QQuickItem* popup = popups ? popups->popupNamed(name) : nullptr;
    return popup && engine::Node::activeInHierarchy(popup);
}

// A store purchase counts in the player's totals as soon as the store has it...
inline void countPurchase(double usd)
{
    Globals::setNumberOfIAP(Globals::numberOfIAP() + 1);
    Globals::setTotalIAPPrice(Globals::totalIAPPrice() + usd);
}

// The platform's purchase events logged in this run.
inline int platformPurchases = 0;

// ...and is reported once what it bought is given: its dollars, the game's purchase event and the
// platform's own.
inline void reportPurchase(double usd, const std::string& product)
{
    Globals::userProperties().iapProperties.real_amount_usd = usd;
    AnalyticsManager::SendIAPEvent();
    Globals::setLastIAPPrice(static_cast<float>(usd));
    if (platform::Analytics* analytics = GameServices::analytics()) {
        analytics->logAppEvent("purchase", {{"amount", usd}, {"currency", "USD"}, {product, product}});
        ++platformPurchases;
    }
}

} // namespace PacksPanelParts
