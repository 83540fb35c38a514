/*
 * Builds the answer for a refused event, writing Code before Message because records keep
 * insertion order.
 */
#include "Refusal.h"

namespace server {

Record Refusal::answer() const
{
    Record gameError = Record::object();
    gameError["Code"] = errorCodeName(code_);
    gameError["Message"] = what();
    Record scriptData = Record::object();
    scriptData["GameError"] = std::move(gameError);
    return scriptData;
}

} // namespace server
