#pragma once
// The one set of analytics records of the process, reached through Globals::userProperties. Code
// all over the game writes into its fields as things happen; the analytics sender turns a record
// into the properties of an event. It survives restarts, and a record saved under
// "UserPropertiesJSON" is taken up again at the first use.

#include "AnalyticsRecords.h"

class UserProperties
{
public:
    analytics::BaseUserProperties baseUserProperties;
    analytics::SessionUserProperties sessionUserProperties;
    analytics::TutorialProperties tutorialProperties;
    analytics::PurchaseProperties purchaseProperties;
    analytics::EclipseProperties eclipseProperties;
    analytics::IAPProperties iapProperties;
    analytics::OpenShopProperties openShopProperties;
    analytics::AdsProperties adsProperties;
    analytics::OtherStatsProperties otherStatsProperties;

    // The whole container: the nine record names as keys, each holding its record.
    analytics::Json toJson() const;
    static UserProperties fromJson(const analytics::Json& json);

    // The properties of an event: the event's own record, then every key of the base record.
    template <class Record>
    analytics::Json eventProperties(const Record& record) const
    {
        analytics::Json out = analytics::toJson(record);
        const analytics::Json base = analytics::toJson(baseUserProperties);
        for (auto it = base.begin(); it != base.end(); ++it)
            out[it.key()] = it.value();
        return out;
    }
    // The "register" event carries the base record alone.
    analytics::Json registerProperties() const { return analytics::toJson(baseUserProperties); }
};
