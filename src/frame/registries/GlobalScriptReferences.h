#pragma once
// The game scene's shared panels and screen controllers, reachable from every subsystem through
// GlobalScriptReferences::Instance: the two layers that flying loot sprites are made in, the popup
// host, the navigation bar and the perks, runes and missions screens. The game scene sets them.

#include "Behaviour.h"
#include "MissionPanelScript.h"
#include "NavigationScript.h"
#include "PerksPanel.h"
#include "PopupScript.h"
#include "RunesPanel.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class GlobalScriptReferences : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* enemyDropPanel MEMBER EnemyDropPanel NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* topLayerDropPanel MEMBER TopLayerDropPanel NOTIFY referencesChanged)
    Q_PROPERTY(PopupScript* popupScript MEMBER popupScript NOTIFY referencesChanged)
    Q_PROPERTY(PerksPanel* perksPanelScript MEMBER perksPanelScript NOTIFY referencesChanged)
    Q_PROPERTY(RunesPanel* runesPanelScript MEMBER runesPanelScript NOTIFY referencesChanged)
    Q_PROPERTY(NavigationScript* navigationScript MEMBER navigationScript NOTIFY referencesChanged)
    Q_PROPERTY(MissionPanelScript* missionPanelScript MEMBER missionPanelScript NOTIFY referencesChanged)

public:
    explicit GlobalScriptReferences(QObject* parent = nullptr) : Behaviour(parent) {}

    // The game scene's instance; a restart's new scene replaces it.
    static inline QPointer<GlobalScriptReferences> Instance;

    // Flying loot over the battlefield, and above every panel.
    QQuickItem* EnemyDropPanel = nullptr;
    QQuickItem* TopLayerDropPanel = nullptr;
    PopupScript* popupScript = nullptr;
    PerksPanel* perksPanelScript = nullptr;
    RunesPanel* runesPanelScript = nullptr;
    NavigationScript* navigationScript = nullptr;
    MissionPanelScript* missionPanelScript = nullptr;

Q_SIGNALS:
    void referencesChanged();

protected:
    void onCreate() override;
};
