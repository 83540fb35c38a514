#pragma once
// The mana, dust and gems a new purchase may spend: the balance less what the purchases still on
// their way will take, since the service takes theirs first. A purchase paid in one of them holds
// its price from its request to its answer, whatever the answer, so a second purchase tapped
// meanwhile is weighed against what the first leaves: short, it says so as a tap without the
// balance does, rather than be refused. Gold holds nothing: the state report ahead of each gold
// purchase tells the service the gold instead.

#include "Vocabulary.h"

#include <cstdint>

namespace HeldBalances {

// What one purchase holds, and in which scene: a hold made before the scene last started over is
// answered to nobody, and letting it go leaves the new scene's holds as they are.
struct Held
{
    rules::Currency currency = rules::Currency::Gold;
    double amount = 0;
    std::uint64_t scene = 0;
};

// The balance of `currency` less what is held of it, never below nothing; gold as it stands.
double atHand(rules::Currency currency);
[[nodiscard]] Held hold(rules::Currency currency, double amount);
void release(const Held& held);
// Whether `held` was made in the scene as it stands, not in one gone since.
bool current(const Held& held);
// A new scene starts holding nothing: what a scene gone with a restart held is answered to nobody.
void clear();
// The scene as it stands, moved on by every clear(): what was asked in it is told from what a
// scene gone since asked (a request, whose refusal heard late tells nobody; a building's mark of one
// on its way).
std::uint64_t scene();

// A hold let go once: by letGo(), or as it goes, for a purchase whose endings are not all one
// callback (a step that may stop before its request is sent).
class Hold
{
public:
    Hold(rules::Currency currency, double amount) : held_(hold(currency, amount)) {}
    ~Hold() { letGo(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    void letGo()
    {
        release(held_);
        held_.amount = 0;
    }

private:
    Held held_;
};

} // namespace HeldBalances
