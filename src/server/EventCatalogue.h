#pragma once
// The one table of the game's events: each event's key, its attribute schema, its handler and its
// options. An event missing here is unknown, and one without a handler is refused with a code; the
// game's own table of events (its options) names the same ones, and a test holds the two together.

#include "AttributeSchema.h"
#include "EventContext.h"
#include "Record.h"

#include <string_view>
#include <vector>

namespace server {

struct Limits;

using Handler = Record (*)(EventContext&);

struct EventEntry
{
    std::string_view key;
    schema::Fields attributes;
    Handler handler = nullptr;
    // Store purchases: the commit waits until the disk has it.
    bool fullSync = false;
    // Developer events, refused outside a preview build.
    bool previewOnly = false;
    // The one use of a developer event that a shipped build allows (the tutorial's practice
    // eclipse); none for the others.
    bool (*allowedOutsidePreview)(const Record& attributes) = nullptr;
    // Handed over by the service's store side alone, once the store has completed the purchase:
    // sent as an event of the game's, it is refused.
    bool storeSide = false;
};

class EventCatalogue
{
public:
    EventCatalogue(const Limits& limits, double maxManaBoost);

    const EventEntry* find(std::string_view key) const;
    const std::vector<EventEntry>& events() const { return events_; }

private:
    std::vector<EventEntry> events_;
};

} // namespace server
