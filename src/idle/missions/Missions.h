#pragma once
// The daily, weekly and monthly missions offered to the player, as the mission table lists them.

class Missions
{
public:
    // Reads the mission table into the configuration.
    // TODO(feature): missions: the mission record, its reader and Config.missions.
    static void parse();
};
