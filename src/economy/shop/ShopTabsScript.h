/*
 * Declares the tab bar that QML fills with three buttons and three tab items, all of them
 * required. QML reads the choice back through `selected`, which returns the static index. A press
 * changes both that index and the instance's own shown item, and the signal follows once both are
 * set.
 */
#pragma once
// The shop's three tabs: the packs (gem packs, bundles, the monthly card), the slots and the
// vendor. The bar always starts on the packs.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class ShopTabsScript : public engine::Behaviour, public OneInstance<ShopTabsScript>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* packs MEMBER packs REQUIRED)
    Q_PROPERTY(engine::Pressable* slots MEMBER slots REQUIRED)
    Q_PROPERTY(engine::Pressable* chests MEMBER chests REQUIRED)
    Q_PROPERTY(QQuickItem* packTab MEMBER packTab REQUIRED)
    Q_PROPERTY(QQuickItem* slotsTab MEMBER slotsTab REQUIRED)
    Q_PROPERTY(QQuickItem* chestsTab MEMBER chestsTab REQUIRED)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)

public:
    explicit ShopTabsScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // The values reach QML as ints through `selected`, so renumbering them changes what its
    // bindings read.
    enum Index : short
    {
        Packs = 0,
        SlotsTab = 1,
        Vendor = 2
    };
    // The tab shown, shared by every bar.
    static inline short selectedTabIndex = Packs;

    void onPacksClick();
    void onSlotsClick();
    void onChestsClick();
    // Changes the shown item only: selectedTabIndex stays as it was and no signal is emitted.
    void SetTabVisible(QQuickItem* tab);
    QQuickItem* selectedTab() const { return selectedTab_; }
    int selected() const { return selectedTabIndex; }

Q_SIGNALS:
    void selectedChanged();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void select(short index, QQuickItem* tab);

    engine::Pressable* packs = nullptr;
    engine::Pressable* slots = nullptr;
    engine::Pressable* chests = nullptr;
    QQuickItem* packTab = nullptr;
    QQuickItem* slotsTab = nullptr;
    QQuickItem* chestsTab = nullptr;
    // Null until onCreate() shows the packs; the next switch deactivates this item.
    QQuickItem* selectedTab_ = nullptr;
};
