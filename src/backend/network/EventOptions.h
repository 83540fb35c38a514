#pragma once
// The few options in which the game's events differ: whether a request holds the queue, how long
// its answer may take, whether a failure sends it again at the head of the queue, the text of its
// queueing guard and of its failure log line, and whether a state report follows its success. One
// row for each event, so an operation says only what is its own.

#include <span>
#include <string_view>

enum class EventBlocking
{
    No,
    Yes,
    // Only when the caller asks for it: a tutorial case, a chest-slots read that someone waits for.
    WhenAsked
};

enum class EventRetry
{
    Never,
    Always,
    WhenAsked
};

struct EventOptions
{
    std::string_view key;
    EventBlocking blocking = EventBlocking::No;
    int timeoutSeconds = 5;
    EventRetry retry = EventRetry::Never;
    // A guarded operation turns an exception while queueing into "<guard> Failed. Error:..." for its
    // failure callback; empty for the others.
    std::string_view guard;
    // Failures are written to the log with this prefix; empty when they are only passed on.
    std::string_view logPrefix;
    // A state report is queued after the success callback.
    bool followUpPing = false;
    // Only reads the account: sent again, it asks anew (see QueuedRequest::read).
    bool read = false;
    // Its failure is told even once the game scene that asked has gone (see QueuedRequest::scene):
    // it gives back what lives on the device alone, which no download brings back.
    bool failureOutlivesScene = false;
    // The game has shown and counted what it tells (see QueuedRequest::creditedAlready).
    bool creditedAlready = false;
    // Its answer pays gold that the game counts only later (see QueuedRequest::paysGold).
    bool paysGold = false;

    bool isBlocking(bool asked) const
    {
        return blocking == EventBlocking::Yes || (blocking == EventBlocking::WhenAsked && asked);
    }
    bool retries(bool asked) const
    {
        return retry == EventRetry::Always || (retry == EventRetry::WhenAsked && asked);
    }
};

// The row of an event key; throws for a key that is no event of the game.
const EventOptions& eventOptions(std::string_view key);
// Every row, in the order of the table.
std::span<const EventOptions> allEventOptions();
