#pragma once
// The server's seeded chance. Its whole state is one number that the account keeps, so draws go on
// where they left off after a restart, the same seed gives the same account, and an event that is
// refused leaves the next draw as it was.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace server {

class Chance
{
public:
    explicit Chance(std::uint64_t state) : state_(state) {}

    std::uint64_t state() const { return state_; }

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform over low to high, both included; low must not exceed high.
    int between(int low, int high);
    // True with the given probability.
    bool chance(double probability) { return uniform() < probability; }
    // An index drawn by weight; weights must be non-negative with a positive sum.
    std::size_t weighted(std::span<const double> weights);
    // Lower-case hexadecimal digits, as the ids of records are written.
    std::string hexId(std::size_t digits);

private:
    std::uint64_t state_;
};

} // namespace server
