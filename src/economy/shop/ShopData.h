#pragma once
// The shop as the service last sent it: the monthly card and the bundle offers.

#include <vector>

struct ShopData
{
    struct MonthlyCard
    {
        bool active = false;
        int daily_gems = 0;
    };
    struct Bundle
    {
        bool active = false;
    };

    MonthlyCard monthly_card;
    std::vector<Bundle> bundles;
    // TODO(feature): shop: the slot cards with their gem prices, the chests, drops and essentials.
};
