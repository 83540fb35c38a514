#pragma once
// The ways the gold can move between a purchase's tap and the answer to the state report that goes
// ahead of it (an eclipse's end takes it, levels are bought meanwhile, the battle earns it back):
// the balance as the report leaves and once it has left, for a purchase of `price` paid at the tap.

#include <array>

struct GoldFall
{
    const char* what;
    double whenReportLeaves;
    double whileReported;
};

inline std::array<GoldFall, 3> goldFalls(double price)
{
    const double fallen = price - 1;
    return {{{"fallen before it left", fallen, fallen},
             {"fallen while it was out", price, fallen},
             {"earned back while it was out", fallen, price}}};
}
