#pragma once
// The eclipse record of the account.

struct EclipseData
{
    // Eclipse runs completed, shown as the player level.
    int Total = 0;
    // Seconds until the next eclipse, counted down once a second, stopping at 0.
    int UntilNextEclipse = 0;
};
