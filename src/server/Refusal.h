#pragma once
// A refused event: thrown by a check or a handler, answered as a "GameError" with its code, and
// never committed, so a refusal changes nothing.

#include "ErrorCode.h"
#include "Record.h"

#include <stdexcept>
#include <string>

namespace server {

class Refusal : public std::runtime_error
{
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

    ErrorCode code() const { return code_; }
    // The script data of the answer: {"GameError": {"Code": ..., "Message": ...}}.
    Record answer() const;

private:
    ErrorCode code_;
};

} // namespace server
