#pragma once
// Asks for a rating once the first eclipse is done and the game has not been rated yet: on reaching
// stage 25 or 150 every panel closes and the rating question opens. A player who says no is asked
// again at the next of those stages; one who rates or declines to is never asked again.

#include "BaseSingleton.h"

#include <QtQml/qqmlregistration.h>

class RateGameManager : public SINGLETON_BASE(RateGameManager)
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RateGameManager(QObject* parent = nullptr);
    void onCreate() override;

    static constexpr const char* eclipseFinishedKey = "EclipseFinished";
    static constexpr const char* ratedAlreadyKey = "ratedAlready";
    // Set once the gift is paid: a player asked again later is thanked, not paid again.
    static constexpr const char* giftTakenKey = "RateGiftTaken";

    // An eclipse run has finished: from now on the player may be asked.
    static void EclipseFinished();
    // The stage setter's call at stages 25 and 150.
    static void ShowPopup();

    static bool eclipseFinished();
    static bool ratedAlready();
    static void setRatedAlready();
    static bool giftTaken();
    static void setGiftTaken();
};
