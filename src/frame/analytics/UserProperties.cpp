/*
 * Turns the analytics records into one JSON object keyed by record name, and fills them from such
 * an object again. Both directions walk the same list of names, so a record added there is both
 * written and read.
 */
#include "UserProperties.h"

namespace {

template <class Self, class Visit>
void records(Self& p, Visit&& visit)
{
    visit("baseUserProperties", p.baseUserProperties);
    visit("sessionUserProperties", p.sessionUserProperties);
    visit("tutorialProperties", p.tutorialProperties);
    visit("purchaseProperties", p.purchaseProperties);
    visit("eclipseProperties", p.eclipseProperties);
    visit("iapProperties", p.iapProperties);
    visit("openShopProperties", p.openShopProperties);
    visit("adsProperties", p.adsProperties);
    visit("otherStatsProperties", p.otherStatsProperties);
}

} // namespace

analytics::Json UserProperties::toJson() const
{
    analytics::Json out = analytics::Json::object();
    records(*this, [&](const char* name, const auto& record) { out[name] = analytics::toJson(record); });
    return out;
}

UserProperties UserProperties::fromJson(const analytics::Json& json)
{
    UserProperties p;
    records(p, [&](const char* name, auto& record) {
        // A name that is missing, or holds something other than an object, leaves its record at
        // the defaults.
        if (auto it = json.find(name); it != json.end() && it->is_object()) analytics::fromJson(*it, record);
    });
    return p;
}
