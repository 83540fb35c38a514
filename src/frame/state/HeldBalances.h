#pragma once
// The mana, dust and gems a new purchase may spend: the balance less what the purchases still on
// their way will take, since the service takes theirs first. A purchase paid in one of them holds
// its price from its request to its answer, whatever the answer, so a second purchase tapped
// meanwhile is weighed against what the first leaves: short, it says so as a tap without the
// balance does, rather than be refused. Gold holds nothing: the state report ahead of each gold
// purchase tells the service the gold instead.

#include "Vocabulary.h"

namespace HeldBalances {

// The balance of `currency` less what is held of it, never below nothing; gold as it stands.
double atHand(rules::Currency currency);
void hold(rules::Currency currency, double amount);
void release(rules::Currency currency, double amount);
// What a scene gone with a restart held is answered to nobody: a new scene starts holding nothing.
void clear();

// A hold let go once: by letGo(), or as it goes, for a purchase whose endings are not all one
// callback (a step that may stop before its request is sent).
class Hold
{
public:
    Hold(rules::Currency currency, double amount) : currency_(currency), amount_(amount)
    {
        hold(currency_, amount_);
    }
    ~Hold() { letGo(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    void letGo()
    {
        release(currency_, amount_);
        amount_ = 0;
    }

private:
    rules::Currency currency_;
    double amount_;
};

} // namespace HeldBalances
