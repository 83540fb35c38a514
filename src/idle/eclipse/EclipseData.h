#pragma once
// The eclipse record of the account.

struct EclipseData
{
    // Eclipse runs completed, shown as the player level.
    int Total = 0;
    // Seconds until the next eclipse, counted down once a second, stopping at 0.
    int UntilNextEclipse = 0;
    // Whether the last eclipse entered was finished; false at a start means a run was cut short by
    // quitting, and the welcome-back report finishes it.
    bool Finished = true;
};
