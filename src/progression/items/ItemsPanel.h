#pragma once
// The items screen of the hero shown in the roster: six piece buttons, the chosen piece with its
// stars, level and the crystals of its next rank-up, six property tabs, and one action: upgrade,
// rank-up, maxed or unlock. It opens the property reroll popup and the crystals-location popup. The
// template draws what `view` says and forwards taps here.
//
// Pieces are not kept by the service, so neither is what they cost: every balance they spend
// changes on the game's side alone, and a new start gives back both the pieces and their prices.

#include "Behaviour.h"
#include "ItemsManager.h"

#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>

class ItemsPanel : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)

public:
    // Colours of values: eight hex digits, red, green, blue, alpha.
    static constexpr const char* valueColor = "FFE27AFF";
    static constexpr const char* nextValueColor = "8CF06AFF";
    static constexpr const char* warningColor = "FF6B5EFF";
    static constexpr const char* rollValuesColor = "CBD8E8FF";

    explicit ItemsPanel(QObject* parent = nullptr) : Behaviour(parent) {}

    QVariantMap view() const { return view_; }

    // The hero shown: the roster's selected one; the same name drives the actions. A new selection
    // shows its first piece and tab.
    static std::string shownHero();

    Q_INVOKABLE void selectItem(int index);
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void rankUp(bool useGems);
    Q_INVOKABLE void unlock();
    Q_INVOKABLE void activateProperty();
    Q_INVOKABLE void openReroll();
    Q_INVOKABLE void toggleReroll(bool rarity);
    Q_INVOKABLE void confirmReroll(bool useGems);
    Q_INVOKABLE void openCrystals();
    Q_INVOKABLE void selectCrystal(int index);
    Q_INVOKABLE void closePopup();
    Q_INVOKABLE void Refresh(int itemIndex, int tabIndex);

Q_SIGNALS:
    void viewChanged();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void RefreshCurrentItem() { Refresh(currentItemIndex_, currentTabIndex_); }
    static void reportPurchase(const char* category, ItemType type, const char* currency, double amount);
    void rebuild();
    QVariantMap current() const;
    QVariantMap propertyView() const;
    QVariantMap rerollView() const;
    QVariantMap crystalsView() const;
    QVariantList crystalRows(const ItemDisplayData& d) const;
    QString requirementText(const ItemDisplayData& d, const std::string& id, double amount) const;
    QString descriptionText(int slot) const;
    const ItemDisplayData* shown() const;

    QVariantMap view_;
    std::map<ItemType, ItemDisplayData> items_;
    std::string hero_;
    int currentItemIndex_ = 0;
    int currentTabIndex_ = 0;
    double lastWave_ = -1;
    // The prices shown, for the purchase report.
    double upgradeCost_ = 0;
    double rankUpCost_ = 0;
    double rankUpCostGems_ = 0;
    std::string popup_;
    // The popup's own copy of the piece it was opened for.
    ItemDisplayData popupItem_;
    int popupSlot_ = 0;
    rules::RerollToggles toggles_;
    int selectedCrystal_ = -1;
};
