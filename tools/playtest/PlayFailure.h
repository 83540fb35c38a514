#pragma once
// A script line that did not hold, or a game that went wrong while it played; the message is the
// reason that playtest prints beside the line.

#include <stdexcept>

class PlayFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Something that playtest will do once the game has it, but cannot do in this build.
class NotAvailable : public PlayFailure
{
public:
    using PlayFailure::PlayFailure;
};
