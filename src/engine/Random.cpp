/*
 * Two function-local generators, each starting from seed 1, advance independently.
 */
#include "Random.h"

namespace engine {

Random& Random::game()
{
    static Random generator(1);
    return generator;
}

Random& Random::cosmetic()
{
    static Random generator(1);
    return generator;
}

} // namespace engine
