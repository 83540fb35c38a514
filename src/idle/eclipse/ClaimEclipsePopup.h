#pragma once
// The popup after an eclipse: how far the run got, every reward with its amount and the perk points
// each hero was given. Claiming adds the rewards with flying loot and then opens each chest in turn.

#include "Behaviour.h"
#include "OfflineBonusesData.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <memory>
#include <vector>

class OpenChestWindow;
Q_MOC_INCLUDE("OpenChestWindow.h")

class ClaimEclipsePopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The item the loot flies from.
    Q_PROPERTY(QQuickItem* claimButton MEMBER claimButton)
    // Where the reward chests open.
    Q_PROPERTY(OpenChestWindow* openChestWindow MEMBER openChestWindow)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    // One record per reward: "name" (a label key or a hero's name), "value" and "art".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool claiming READ claiming NOTIFY changed)
    // Hidden while the chests open one after another.
    Q_PROPERTY(bool faded READ faded NOTIFY changed)

public:
    explicit ClaimEclipsePopup(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr double chestDelay = 2;

    // Builds the popup from the last finish and shows it; the run counts towards the level unless
    // it was started before the last restart.
    void Show();
    Q_INVOKABLE void ClaimBonus();

    int percent() const { return percent_; }
    QVariantList rows() const { return rows_; }
    bool claiming() const { return claiming_; }
    bool faded() const { return faded_; }

Q_SIGNALS:
    void changed();

private:
    engine::Routine openChests();
    void openChest(std::size_t index);
    void close();

    QQuickItem* claimButton = nullptr;
    OpenChestWindow* openChestWindow = nullptr;
    int percent_ = 0;
    QVariantList rows_;
    bool claiming_ = false;
    bool faded_ = false;
    std::vector<OfflineBonusesData::Item> items_;
    std::vector<std::shared_ptr<OfflineBonusesData::Chest>> chests_;
};
