#pragma once
// The packs tab: the gem packs with the purchase bonus card, the monthly card and the bundle
// offers, all sold through the store. The cards are built from the shop record once the store is
// ready, and rebuilt after each purchase from the refreshed record. The purchase steps themselves
// need no tab: the not-enough-gems popup buys through them while the shop is closed. The monthly
// card is PacksPanelMonthlyCard.cpp, the bundles PacksPanelBundles.cpp.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <functional>
#include <string>

class SpecialOfferTip;
Q_MOC_INCLUDE("SpecialOfferTip.h")

class PacksPanelScript : public engine::Behaviour, public OneInstance<PacksPanelScript>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpecialOfferTip* specialOfferTip MEMBER specialOfferTip)
    // The shop button's badge anchor, and the shop screen behind it.
    Q_PROPERTY(QQuickItem* shopButton MEMBER shopButton)
    Q_PROPERTY(QQuickItem* shopPanel MEMBER shopPanel)
    Q_PROPERTY(QVariantList gemCards READ gemCards NOTIFY changed)
    Q_PROPERTY(QVariantMap bonusCard READ bonusCard NOTIFY changed)
    Q_PROPERTY(int monthlyState READ monthlyState NOTIFY changed)
    Q_PROPERTY(QString monthlyTime READ monthlyTime NOTIFY monthlyTimeChanged)
    Q_PROPERTY(int dailyGems READ dailyGems NOTIFY changed)
    Q_PROPERTY(QVariantMap monthlyPopup READ monthlyPopup NOTIFY changed)
    Q_PROPERTY(QVariantList bundles READ bundles NOTIFY changed)
    Q_PROPERTY(QVariantMap bundleShown READ bundleShown NOTIFY changed)
    Q_PROPERTY(QString bundleTime READ bundleTime NOTIFY bundleTimeChanged)
    Q_PROPERTY(QVariantMap bonusPopup READ bonusPopup NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)

public:
    explicit PacksPanelScript(QObject* parent = nullptr) : Behaviour(parent) {}

    enum MonthlyCardState
    {
        Active = 0,
        Inactive = 1,
        Collect = 2
    };
    static constexpr int bonusCardId = 6;

    // Cards, from the current shop record and the store's prices.
    void createPacks();
    void createMonthlyCard();
    void createBundle();

    // Buys gem card `id`, or claims the bonus for id 6, with every step a completed purchase takes
    // after the gems are in: counters, bonus readiness, the refreshed cards, analytics. The tap is
    // reported as the shop's, from whichever popup it came.
    static void purchaseGemPack(int id, std::function<void()> onSuccess,
                                std::function<void(std::string)> onFailed);
    // The price text of gem card `id`: its struck-through price when it shows a discount; empty
    // without such a card.
    static QString GetPackPrice(int id);
    // The price the pack's card shows, discount and all.
    static double shownPackPrice(int id);
    // A pack bought at the shown price: at or above the price the current bonus names, it makes
    // the bonus ready, as the service counts it.
    static void notePackBought(double shownPrice);

    // The tab came into view: its cards are rebuilt and the opening is reported.
    Q_INVOKABLE void tabShown();
    Q_INVOKABLE void buy(int id);
    Q_INVOKABLE void tapMonthlyCard();
    Q_INVOKABLE void purchaseMonthlyCard();
    Q_INVOKABLE void ShowBundlePopup(int id, double closeDelay = 0);
    Q_INVOKABLE void purchaseBundle(int id);
    Q_INVOKABLE void ClaimBonus();

    QVariantList gemCards() const { return gemCards_; }
    QVariantMap bonusCard() const { return bonusCard_; }
    int monthlyState() const { return monthlyState_; }
    QString monthlyTime() const { return monthlyTime_; }
    int dailyGems() const { return dailyGems_; }
    QVariantMap monthlyPopup() const { return monthlyPopup_; }
    QVariantList bundles() const { return bundles_; }
    QVariantMap bundleShown() const { return bundleShown_; }
    QString bundleTime() const { return bundleTime_; }
    QVariantMap bonusPopup() const { return bonusPopup_; }
    bool ready() const { return ready_; }

    // The bonus card of the current bonus number, and the popup that explains it.
    static QVariantMap bonusCardOf(int number, bool ready);
    static QVariantMap bonusPopupOf(int number);
    // Fills and sends the record of a shop opening or of a tapped pack.
    static void sendOpenShop(const char* action, const std::string& tapped, const char* uiElement);
    // The struck-through price of a bundle: just below the multiplied price.
    static double originalBundlePrice(double price, double multiplier);

Q_SIGNALS:
    void changed();
    // The two countdowns tick every second, which must not make every card and list read itself again.
    void bundleTimeChanged();
    void monthlyTimeChanged();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // A red dot on the shop button while the purchase bonus or the day's gems wait, unless the
    // shop is open.
    void updateShopBadge();
    void setMonthlyCardState(MonthlyCardState state);
    void monthlyCardTimer();
    void collectDailyGems();
    void populateMonthlyCardPopup();
    void bundleTimer();
    // The figures of the cards made (prices, a bundle's contents) written again, without
    // starting their timers anew: after a language change, in its decimal mark.
    void rewriteFigures();
    void SetBonusValues();
    void onPurchaseBonusClick();
    static std::string GetRandomBackground();

    SpecialOfferTip* specialOfferTip = nullptr;
    QQuickItem* shopButton = nullptr;
    QQuickItem* shopPanel = nullptr;
    // Whether the purchase bonus or the monthly card's gems waited at the last look, so that the
    // badge is drawn as they become ready rather than on every refresh.
    bool rewardWaiting_ = false;

    QVariantList gemCards_;
    QVariantMap bonusCard_;
    int monthlyState_ = Inactive;
    int timeToCollect = 0;
    QString monthlyTime_;
    int dailyGems_ = 0;
    QVariantMap monthlyPopup_;
    QVariantList bundles_;
    QVariantMap bundleShown_;
    int bundleAvailableFor = 0;
    QString bundleTime_;
    QVariantMap bonusPopup_;
    bool ready_ = false;
    bool claiming_ = false;
    bool collecting_ = false;
};
