#include "Chance.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {

std::uint64_t Chance::next()
{
    // splitmix64: a full-period sequence over its one word of state.
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Chance::uniform()
{
    // The top 53 bits make every double in [0, 1) on a grid of 2^-53 equally likely.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Chance::between(int low, int high)
{
    if (low > high) throw std::invalid_argument(fmt::format("empty range {} to {}", low, high));
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

std::size_t Chance::weighted(std::span<const double> weights)
{
    double total = 0;
    for (double w : weights) {
        if (!(w >= 0)) throw std::invalid_argument("a weight is negative");
        total += w;
    }
    if (!(total > 0)) throw std::invalid_argument("the weights add up to nothing");
    double draw = uniform() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    // Rounding can leave a sliver past the last weight; it belongs to the last positive one.
    for (std::size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0) return i;
    return 0;
}

std::string Chance::hexId(std::size_t digits)
{
    std::string id;
    while (id.size() < digits)
        id += fmt::format("{:016x}", next());
    id.resize(digits);
    return id;
}

} // namespace server
