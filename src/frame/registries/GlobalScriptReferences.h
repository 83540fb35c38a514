#pragma once
// The game scene's shared panels and screen controllers, reachable from every subsystem through
// GlobalScriptReferences::Instance: the two layers that flying loot sprites are made in, the popup
// host, the navigation bar and the perks, runes and missions screens. The game scene sets them;
// each is none until its screen is built.

#include "Behaviour.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class GlobalScriptReferences : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* enemyDropPanel MEMBER EnemyDropPanel NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* topLayerDropPanel MEMBER TopLayerDropPanel NOTIFY referencesChanged)
    Q_PROPERTY(engine::Behaviour* popupScript MEMBER popupScript NOTIFY referencesChanged)
    Q_PROPERTY(engine::Behaviour* perksPanelScript MEMBER perksPanelScript NOTIFY referencesChanged)
    Q_PROPERTY(engine::Behaviour* runesPanelScript MEMBER runesPanelScript NOTIFY referencesChanged)
    Q_PROPERTY(engine::Behaviour* navigationScript MEMBER navigationScript NOTIFY referencesChanged)
    Q_PROPERTY(engine::Behaviour* missionPanelScript MEMBER missionPanelScript NOTIFY referencesChanged)

public:
    explicit GlobalScriptReferences(QObject* parent = nullptr) : Behaviour(parent) {}

    // The game scene's instance; a restart's new scene replaces it.
    static inline QPointer<GlobalScriptReferences> Instance;

    // Flying loot over the battlefield, and above every panel.
    QQuickItem* EnemyDropPanel = nullptr;
    QQuickItem* TopLayerDropPanel = nullptr;
    // TODO(feature): popup host, navigation bar, perks, runes and missions screens: each reference
    // takes its own type when its screen is built.
    engine::Behaviour* popupScript = nullptr;
    engine::Behaviour* perksPanelScript = nullptr;
    engine::Behaviour* runesPanelScript = nullptr;
    engine::Behaviour* navigationScript = nullptr;
    engine::Behaviour* missionPanelScript = nullptr;

Q_SIGNALS:
    void referencesChanged();

protected:
    void onCreate() override;
};
