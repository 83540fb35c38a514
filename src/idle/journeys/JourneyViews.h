#pragma once
// What the journey templates show of a journey, as plain lists for them to lay out: heroes'
// portraits in their present form, the rewards a journey may pay and those it paid, its
// requirements with their badges, and its time.

#include "Journey.h"
#include "OfflineBonusesData.h"

#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace JourneyViews {

QString portraitOf(int type);
QString timeText(const Journey& j);
QVariantList rewardPreview(const Journey& j);
QVariantList paidRewards(const OfflineBonusesData::JourneySlotRewards& rewards);
QVariantList requirementList(const Journey& j);
QVariantList seatList(const Journey& j);

} // namespace JourneyViews
