#pragma once
// The tutorial director: leads a new player through the opening battle and each feature's first
// use. The battle asks it whether the opening part runs, which changes the rules of the fight.

class InGameTutorial
{
public:
    // Set while the opening part of the tutorial runs: no leech, no regeneration, scripted hits.
    // TODO(feature): tutorial: the director sets it as the opening battle starts and ends.
    static inline bool initialTutorial = false;
};
