#pragma once
// The eclipse run: its own stage and wave, kept apart from the normal game's.

class EclipseManager
{
public:
    // The eclipse stage: the kept value, or while that is 0 the saved "EclipseStage" (default 1).
    static int stage();
    // Stores the stage and saves it.
    static void setStage(int stage);
    // The eclipse run's wave, 1 to 5.
    static inline int wave = 1;

    // TODO(feature): eclipse: StartEclipse, FinishEclipse, onFinishEclipse and the eclipse maximum.

private:
    static inline int stage_ = 0;
};
