#pragma once
// The one sender of analytics events. The code that raises an event fills its record inside
// Globals::userProperties and calls the matching send; the manager adds the time stamps and the
// play-time figures, merges the event's record with the base record and logs it. It lives for the
// process; the play time ("TotalTimeInGame") and the last purchase's play time persist.

#include "AnalyticsRecords.h"

#include <string>

class AnalyticsManager
{
public:
    // Initialises the analytics service once, with the key of the build's kind.
    static void Create();
    // The base record's lasting values, at every start of the game scene.
    static void Init();

    static void SendRegisterEvent();
    static void SendSessionEvent();
    static void SendTutorialEvent(const std::string& action, const std::string& tutorialId);
    static void SendEclipseEvent();
    static void SendPurchaseEvent();
    // The purchase record emptied for a new purchase: nothing of the last one stays, and its relic
    // and crystal texts are empty rather than unset.
    static analytics::PurchaseProperties& NewPurchase();
    // Sends a purchase of something that comes with no count of its own, paid in `currency`.
    static void SendPurchaseEvent(const std::string& itemId, const std::string& category,
                                  const std::string& currency, double amount);
    static void SendIAPEvent();
    static void SendOpenShopEvent();
    static void SendAdEvent();

    static void SetTotalTimeInGame();
    static void SetTimeSinceLastPurchase();

    // The current local date and time as the events carry it.
    static std::string Now();

    // How many events of each name went out in this run, every name listed.
    static analytics::Json sentCounts();

private:
    enum class Kind
    {
        Session,
        Tutorial,
        Eclipse,
        Purchase,
        IAP,
        OpenShop,
        Ad
    };
    static void stamp(Kind kind);
    static void log(const std::string& name, const analytics::Json& properties);

    // The process's real-time clock when the play time was last added up.
    static inline double timeSinceStartup_ = 0;
    static inline analytics::Json sent_ = analytics::Json::object();
    static inline bool created_ = false;
};
