#pragma once
// The profile screen's parts: the small profile button with the party's power and the player's
// level, the profile popup with its tabs, and the statistics popup of the options screen. Nothing
// here talks to the service.

#include "Behaviour.h"
#include "Lifetime.h"
#include "Pressable.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <utility>
#include <vector>

class UserProperties;

// Shows "POWER: n" and the level while shown, refreshed by the one-second clock; a tap opens the
// profile popup.
class PlayerProfileButton : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* playerPopup MEMBER playerPopup REQUIRED)
    Q_PROPERTY(int power READ power NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)

public:
    explicit PlayerProfileButton(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnTick(double time);
    int power() const { return power_; }
    int level() const { return level_; }
    bool listening() const { return listening_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void refresh();

    engine::Pressable* button = nullptr;
    QQuickItem* playerPopup = nullptr;
    engine::Lifetime tick_;
    bool listening_ = false;
    int power_ = 0;
    int level_ = 0;
};

// The profile popup: the player's name and sign-in on top, and its tabs (the eclipse, the library).
class PlayerPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(QString playerName READ playerName NOTIFY changed)

public:
    static constexpr int eclipseTab = 0;
    static constexpr int libraryTab = 1;

    explicit PlayerPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    int tab() const { return tab_; }
    void setTab(int tab);
    QString playerName() const;

Q_SIGNALS:
    void changed();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int tab_ = eclipseTab;
};

// The statistics popup: each statistic's value now and over the account's whole life, read each
// time the popup is shown.
class PlayerStatsPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Each row: "current" and "total"; the template holds the titles in the same order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    static constexpr int statistics = 27;

    explicit PlayerStatsPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    struct Moment
    {
        int stage = 0;
        int maxStage = 0;
        std::string difficulty;
        std::string maxDifficulty;
    };
    // Current and all-time texts, in screen order.
    static std::vector<std::pair<std::string, std::string>> values(const UserProperties& records,
                                                                   const Moment& now);

    QVariantList rows() const { return rows_; }

Q_SIGNALS:
    void changed();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    QVariantList rows_;
};
