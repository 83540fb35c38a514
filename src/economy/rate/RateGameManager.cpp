#include "RateGameManager.h"

#include "NavigationScript.h"
#include "Node.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "StateProbe.h"

RateGameManager::RateGameManager(QObject* parent) : BaseSingleton(parent) {}

void RateGameManager::onCreate()
{
    BaseSingleton::onCreate();
    StateProbe::add(lifetime(), "ratingGiftPaid", [] { return StateProbe::Value(giftTaken()); });
}

void RateGameManager::EclipseFinished()
{
    SavingSystem::SaveBool(eclipseFinishedKey, true);
}

bool RateGameManager::eclipseFinished()
{
    return SavingSystem::LoadBool(eclipseFinishedKey, false);
}

bool RateGameManager::ratedAlready()
{
    return SavingSystem::LoadBool(ratedAlreadyKey, false);
}

void RateGameManager::setRatedAlready()
{
    SavingSystem::SaveBool(ratedAlreadyKey, true);
}

bool RateGameManager::giftTaken()
{
    return SavingSystem::LoadBool(giftTakenKey, false);
}

void RateGameManager::setGiftTaken()
{
    SavingSystem::SaveBool(giftTakenKey, true);
}

void RateGameManager::ShowPopup()
{
    // Only the game scene asks, and only once a run is done and no answer was given.
    if (!Instance || !eclipseFinished() || ratedAlready()) return;
    PopupScript* popups = PopupScript::instance();
    // The report of the time away stays whole: closed under the player, the battle that its COLLECT
    // starts would wait for good. Its COLLECT asks again.
    if (popups && engine::Node::activeInHierarchy(popups->welcomeBackScreen())) return;
    // The eclipse's rewards still to be taken stay under the question: closed, the gems they bring
    // would never reach the balance shown.
    const bool claimShown = popups && popups->claimEclipseShown();
    if (NavigationScript* navigation = NavigationScript::instance(); navigation && !claimShown)
        navigation->CloseAllPanels();
    if (popups) popups->ShowRateGamePopup();
}

#include "moc_RateGameManager.cpp"
