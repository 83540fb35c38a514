#pragma once
// One journey: a timed trip for up to three heroes, for a gold fee, that grants a lasting bonus
// and the rewards the service rolls. Built from its row of the journey table whenever needed; the
// list, the slots and the bulk offer each hold their own.

#include "Journeys.h"

#include <array>
#include <string>
#include <vector>

class Hero;
class Property;
struct JourneySlot;

enum class JourneyState
{
    Unlaunchable,
    Launchable,
    InProgress,
    Completed
};

class Journey
{
public:
    static constexpr int emptySeat = -1;

    // The journey of that id; an id the table lacks, or a row that is not whole, throws.
    explicit Journey(int id);

    int id = 0;
    JourneyState state = JourneyState::Unlaunchable;
    double cost = 0;
    JourneySlot* slot = nullptr;
    int timeLeft = 0;
    float parameter = 0;
    std::string description;
    int starReq = 0;
    std::string affectedHero;
    int reqHeroCount = 1;
    std::vector<std::string> requirements;
    std::array<int, rules::journeySeats> selectedHeroes{emptySeat, emptySeat, emptySeat};
    bool isShort = false;
    std::array<rules::JourneyRow::Reward, 4> rewards;
    int bonusCode = 0;

    int reqCount() const { return static_cast<int>(requirements.size()); }
    // The seated heroes, in seat order.
    std::vector<int> seated() const;

    // The description with the bonus strength (and, for Merlin's skills, the skill's name).
    void UpdateDescription();
    void reset();
    void setSelectedHeroes(const std::vector<int>& heroes);
    // Adds the journey's bonus to its targets: those of `hero`, or, with none, of the journey's own
    // hero or of every hero. A target gets each journey's bonus once, however often it is asked.
    void applyJourneyBonus(Hero* hero = nullptr) const;

    // Forgets which targets hold which bonus, for a game scene whose heroes are made anew.
    static void forgetBonuses();
    // The journeys whose bonus a stat carries, by id.
    static std::vector<int> bonusesOn(const Property& target);

private:
    std::string formatFormat;
};
