#pragma once
// Arthur, the sword of the party: a melee hero who grows from squire to knight to king. His blows
// can carry a share of the whole party's damage (a perk); his active skill is one heavy slash that
// stuns; his passives turn ranged blows aside and quicken him when struck from afar, heal him when
// struck up close, and rally every melee hero to a brawl.

#include "Hero.h"

#include "Routine.h"

#include <vector>

class Arthur : public Hero
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double guardSeconds = 4;

    explicit Arthur(QObject* parent = nullptr);
    ~Arthur() override;

    // The share of the other heroes' damage that every hit of his adds, from his first perk.
    float perk1DamageMod = 0;

    void dealDamage(Unit* t) override;
    void dealCritDamage(Unit* t) override;
    bool takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit) override;
    void active_skill(int i) override;
    // The skill-cast attack: the brawl, at the first tier.
    void passive_skill();

    // The party's share in his blows: perk1DamageMod times every other hero's damage.
    double partyShare() const;

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;
    // His falls stay out of the eclipse record's list of fallen heroes.
    void noteFallen() const override {}

private:
    void slash();
    engine::Routine defend(std::string incomingDmgType);
    void recovery(const std::string& incomingDmgType);
    engine::Routine brawl();
    void endGuard();
    void endBrawl();
    // One blow on the nearest enemy; the heal and the events follow if it was taken.
    void strike(double damage, bool crit);

    Property::Mod guardRate;
    Property::Mod guardCooldown;
    Property::Mod brawlRate;
    Property::Mod brawlCooldown;
    std::vector<QPointer<Unit>> brawlers;
};
