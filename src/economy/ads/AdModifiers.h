#pragma once
// Applies what an ad offer grants, once the player has watched its video or paid its gems: an
// instant reward, confirmed by the server before it is added, or a timed bonus that multiplies a stat
// while the countdown badge shows the time left. A timed bonus keeps the offer it started with for
// its whole run, even when a newer offer takes its place here.
//
// A bonus runs for its seconds of play: time in the background counts too, as it does on the
// server, which pays boosted drops only within the offer's run.

#include "BaseSingleton.h"
#include "OfflineBonusesData.h"
#include "Property.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class AdNotification;
Q_MOC_INCLUDE("AdNotification.h")

class AdModifiers : public SINGLETON_BASE(AdModifiers)
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdNotification* adNotification MEMBER adNotification REQUIRED)

public:
    using Offer = std::shared_ptr<OfflineBonusesData::AdDrop>;

    explicit AdModifiers(QObject* parent = nullptr);

    // The offer shown or applied last; the offer popup sets it when it takes an offer.
    Offer adBonus;

    void ApplyAdBonus();

    // The picture of what an offer grants: a party-wide picture, or the skill of the one hero it names.
    static QString pictureOf(const OfflineBonusesData::AdDrop& offer);
    // The reward record the server is told of: the kind's name over the item, as offered.
    static nlohmann::ordered_json rewardRecord(const OfflineBonusesData::ILootItem& item);

protected:
    void onCreate() override;

private:
    double grantInstant(const OfflineBonusesData::AdDrop& bonus);
    void startTimed(const OfflineBonusesData::AdDrop& bonus);
    // Waits out a bonus's seconds, counting the time the game spent in the background, with its factor
    // shown as the one applied meanwhile.
    engine::Routine bonusTime(OfflineBonusesData::AdDrop bonus);
    engine::Routine GoldDrops(OfflineBonusesData::AdDrop bonus);
    engine::Routine ManaDrops(OfflineBonusesData::AdDrop bonus);
    // Gold or mana drops, multiplied while the bonus runs.
    engine::Routine DropsBonus(OfflineBonusesData::AdDrop bonus, Property& drop);
    engine::Routine AttackDamage(OfflineBonusesData::AdDrop bonus);
    engine::Routine AttackSpeed(OfflineBonusesData::AdDrop bonus);
    engine::Routine SkillCooldown(OfflineBonusesData::AdDrop bonus);
    engine::Routine SkillDamage(OfflineBonusesData::AdDrop bonus);
    void wentAway(bool paused);

    AdNotification* adNotification = nullptr;
    double awaySeconds_ = 0;
    double appliedFactor_ = 1;
    int granted_ = 0;
    double pausedAtSeconds_ = -1;
};
