/*
 * Turns an error code into the text that stands for it, through one switch with no state and no
 * allocation. Each case returns a literal spelled like its enumerator, but the two are not linked:
 * renaming an enumerator leaves the text as it was, and changing the text changes what a reader of
 * the name has to compare against.
 */
#include "ErrorCode.h"

namespace server {

// The view points at a string literal, so it stays valid for the whole run and callers may keep it
// without copying. The result depends on the code alone, which makes it callable from any thread.
std::string_view errorCodeName(ErrorCode code)
{
    switch (code) {
    case ErrorCode::UnknownEvent:
        return "UnknownEvent";
    case ErrorCode::NoHandler:
        return "NoHandler";
    case ErrorCode::PreviewOnly:
        return "PreviewOnly";
    case ErrorCode::MissingRequestId:
        return "MissingRequestId";
    case ErrorCode::RequestIdReused:
        return "RequestIdReused";
    case ErrorCode::MissingAttribute:
        return "MissingAttribute";
    case ErrorCode::UnexpectedAttribute:
        return "UnexpectedAttribute";
    case ErrorCode::WrongType:
        return "WrongType";
    case ErrorCode::OutOfRange:
        return "OutOfRange";
    case ErrorCode::NotFinite:
        return "NotFinite";
    case ErrorCode::TooLong:
        return "TooLong";
    case ErrorCode::NotAllowed:
        return "NotAllowed";
    case ErrorCode::NotEnoughGems:
        return "NotEnoughGems";
    case ErrorCode::HeroNotOwned:
        return "HeroNotOwned";
    case ErrorCode::DuplicateHero:
        return "DuplicateHero";
    case ErrorCode::BadSkillList:
        return "BadSkillList";
    case ErrorCode::ChargeSlotsMismatch:
        return "ChargeSlotsMismatch";
    case ErrorCode::BadTutorialCase:
        return "BadTutorialCase";
    case ErrorCode::BoostNotAllowed:
        return "BoostNotAllowed";
    case ErrorCode::AlreadyCollected:
        return "AlreadyCollected";
    case ErrorCode::RuneNotOwned:
        return "RuneNotOwned";
    case ErrorCode::RuneMaxed:
        return "RuneMaxed";
    case ErrorCode::RuneNeedsRankUp:
        return "RuneNeedsRankUp";
    case ErrorCode::RuneNotReady:
        return "RuneNotReady";
    case ErrorCode::NotEnoughMana:
        return "NotEnoughMana";
    case ErrorCode::BadReroll:
        return "BadReroll";
    case ErrorCode::NotEnoughGold:
        return "NotEnoughGold";
    case ErrorCode::NotEnoughRelics:
        return "NotEnoughRelics";
    case ErrorCode::NotEnoughPerkPoints:
        return "NotEnoughPerkPoints";
    case ErrorCode::SlotTaken:
        return "SlotTaken";
    case ErrorCode::HeroMaxed:
        return "HeroMaxed";
    case ErrorCode::PerkMaxed:
        return "PerkMaxed";
    case ErrorCode::PerkLocked:
        return "PerkLocked";
    case ErrorCode::PriceMismatch:
        return "PriceMismatch";
    case ErrorCode::NoChargeLeft:
        return "NoChargeLeft";
    case ErrorCode::NothingToReset:
        return "NothingToReset";
    case ErrorCode::StorageFull:
        return "StorageFull";
    case ErrorCode::StorageFailure:
        return "StorageFailure";
    // This text is also what the return after the switch gives, so the name alone does not tell
    // the two apart.
    case ErrorCode::InternalError:
        return "InternalError";
    case ErrorCode::NotLoggedIn:
        return "NotLoggedIn";
    case ErrorCode::Refused:
        return "Refused";
    case ErrorCode::SaveUnreadable:
        return "SaveUnreadable";
    case ErrorCode::SaveFromNewerGame:
        return "SaveFromNewerGame";
    case ErrorCode::AlreadyRunning:
        return "AlreadyRunning";
    case ErrorCode::ServiceFailure:
        return "ServiceFailure";
    }
    // Reached when no case matched. An enum class can hold a number outside its enumerators after
    // a cast, and running off the end of a function that returns a value is undefined behaviour,
    // so a name is returned here too.
    return "InternalError";
}

} // namespace server
