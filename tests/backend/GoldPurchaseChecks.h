#pragma once
// What the tests of a purchase behind its state report share: a service that keeps the gold the
// latest report told it, the ways the gold moves meanwhile (GoldFalls.h), and the two endings a
// purchase may have, paid in full or told short as at the tap.

#include "Globals.h"
#include "PopupScript.h"
#include "ResourceBuildingManager.h"
#include "ServiceClient.h"
#include "WireNumbers.h"
#include "backend/FakeService.h"
#include "backend/GoldFalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a purchase should come to for one of the gold's falls: the requests sent, and whether it went.
struct FallOutcome
{
    std::vector<std::string> sent;
    bool bought;
};

// A report reaching a service that keeps gold: it takes the report's gold, and the balance then
// moves as it would once the report has left (fallen or earned back meanwhile).
inline void hearReport(const platform::ServiceRequest& r, double& serviceGold,
                       const std::optional<double>& goldWhileReported)
{
    serviceGold = *rules::parseNumberText(r.attributes["Gold"].get<std::string>());
    if (goldWhileReported) Globals::setGold(*goldWhileReported);
}

// The newest toast's title; empty when none was made.
inline std::string lastToastTitle()
{
    auto* toast = PopupScript::instance()->lastInformPopup();
    return toast ? toast->property("title").toString().toStdString() : std::string();
}

// A purchase of `price` tapped with the price at hand, whose gold fell by one where it did not go:
// gone, the whole price is paid; not gone, nothing is, and the toast of a tap without the gold says so.
inline void expectPaidOrToldShort(bool bought, double price, const std::string& shortToast, const char* what)
{
    if (bought) {
        EXPECT_DOUBLE_EQ(Globals::gold(), 0) << what;
    } else {
        EXPECT_DOUBLE_EQ(Globals::gold(), price - 1) << what << ": nothing is paid";
        EXPECT_EQ(lastToastTitle(), shortToast) << what;
    }
}

// The gold mine, whose first rank-up is paid in gold.
constexpr int goldMine = 1;

// The map with the gold mine at its first level and nothing else: its rank-up's price.
inline double goldMineAtItsFirstLevel()
{
    using M = ResourceBuildingManager;
    M::resetForTests();
    M::applyMapAnswer(
        {{{"Id", goldMine}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
    EXPECT_EQ(M::GetUpgradeCurrency(goldMine), "Gold");
    return M::GetUpgradePrice(goldMine);
}

// A gold mine's rank-up tapped just before `tap`, on a slow link, so that it is still on its way,
// unanswered, as what `tap` asks for leaves: the gold pays the rank-up, and `price` but one besides.
inline void tapBehindARankUpOnItsWay(FakeService& service, double price, const std::function<void()>& tap)
{
    const double rankUp = goldMineAtItsFirstLevel();
    Globals::setGold(rankUp + price - 1);
    service.slowSeconds = 1;
    ResourceBuildingManager::Upgrade(goldMine, nullptr, nullptr);
    tap();
}
