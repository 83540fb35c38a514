#pragma once
// The top resource panel: gold, mana, dust and gem counters with their icons, the stage with a
// hint of what the next one brings, the five wave markers of the stage and the health left in the
// wave. A counter pulses as each piece of its loot lands on it; tapping the gems opens the shop.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <array>
#include <string>

class ResourcePanelScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* goldCounter MEMBER goldCounter REQUIRED)
    Q_PROPERTY(QQuickItem* manaCounter MEMBER manaCounter REQUIRED)
    Q_PROPERTY(QQuickItem* dustCounter MEMBER dustCounter REQUIRED)
    Q_PROPERTY(QQuickItem* gemsCounter MEMBER gemsCounter REQUIRED)
    // The stage number, and on its right the next stage's number or a boss marker.
    Q_PROPERTY(QQuickItem* stageText MEMBER stageText REQUIRED)
    Q_PROPERTY(QQuickItem* stageRight MEMBER stageRight REQUIRED)
    Q_PROPERTY(QQuickItem* bossIcon MEMBER bossIcon REQUIRED)
    Q_PROPERTY(QQuickItem* defaultBossImage MEMBER defaultBossImage REQUIRED)
    // One {name, art} per great boss; a sprite is matched by the end of its name.
    Q_PROPERTY(QVariantList bossSprites MEMBER bossSprites REQUIRED)
    // The five markers, and the art of a current, a done and a coming wave, in that order.
    Q_PROPERTY(QQuickItem* waves MEMBER waves REQUIRED)
    Q_PROPERTY(QStringList waveIcons MEMBER waveIcons REQUIRED)
    Q_PROPERTY(QQuickItem* waveHealth MEMBER waveHealth REQUIRED)

public:
    explicit ResourcePanelScript(QObject* parent = nullptr) : Behaviour(parent) {}

    static inline QPointer<ResourcePanelScript> Instance;

    // Shows the four balances.
    void initResources();
    // Shows the stage and marks each wave icon done, current or to come.
    void updateWaveIcons();
    void OnUpdateStage(int newStage);
    Q_INVOKABLE void OnClickGemsButton();

    // The gem balance in plain digits, a space before the last three once there are more.
    static std::string gemText(int gems);
    // The art for a great boss of this type, or empty when no sprite's name ends with it.
    QString bossSpriteFor(const std::string& bossType) const;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void showBalances();
    void showWaveHealth();
    static void setText(QQuickItem* item, const std::string& text);

    QQuickItem* goldCounter = nullptr;
    QQuickItem* manaCounter = nullptr;
    QQuickItem* dustCounter = nullptr;
    QQuickItem* gemsCounter = nullptr;
    QQuickItem* stageText = nullptr;
    QQuickItem* stageRight = nullptr;
    QQuickItem* bossIcon = nullptr;
    QQuickItem* defaultBossImage = nullptr;
    QVariantList bossSprites;
    QQuickItem* waves = nullptr;
    QStringList waveIcons;
    QQuickItem* waveHealth = nullptr;
    // The last sum of the wave's health, so the bar is only touched when it moves.
    double waveCurrentHealth = -1;
    // The balances the counters show, so that their texts are written only when one changes.
    std::array<double, 4> shownBalances_{-1, -1, -1, -1};
};
