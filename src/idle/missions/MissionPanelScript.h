#pragma once
// The missions tab of the Rewards panel: daily, weekly and monthly sections, each with the time to
// its next missions, its cards and six pips for the missions collected this period.

#include "Behaviour.h"
#include "Lifetime.h"

#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <string>

struct Mission;

class MissionPanelScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* sections MEMBER sections REQUIRED)

public:
    explicit MissionPanelScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // A card's collect button.
    Q_INVOKABLE void collect(int span, int missionId);

    // What a mission asks, its target filled in, the picture of its span and that of its reward
    // (a rune reward's in its rarity's colour).
    static std::string Description(const Mission& mission);
    static QString SpanArt(const Mission& mission);
    static QString RewardArt(const Mission& mission);
    // How large a pile the reward's picture shows, 1 to 5, by its reward row; a rune shows one.
    static int RewardPile(const Mission& mission);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show();
    void holdNavigation(bool hold);

    QQuickItem* sections = nullptr;
    engine::Lifetime listener_;
    bool navigationHeld_ = false;
};
