#pragma once
// Every code the service answers a failure with. Game rules refuse an event with a "GameError"
// record carrying the code; the service itself (switched off, the save unreadable) answers with an
// error record carrying one.

#include <string_view>

namespace server {

enum class ErrorCode
{
    // The request itself.
    UnknownEvent,
    NoHandler,
    PreviewOnly,
    MissingRequestId,
    RequestIdReused,
    // Its attributes.
    MissingAttribute,
    UnexpectedAttribute,
    WrongType,
    OutOfRange,
    NotFinite,
    TooLong,
    NotAllowed,
    // The account's rules.
    NotEnoughGems,
    HeroNotOwned,
    DuplicateHero,
    BadSkillList,
    ChargeSlotsMismatch,
    BadTutorialCase,
    BoostNotAllowed,
    AlreadyCollected,
    RuneNotOwned,
    RuneMaxed,
    RuneNeedsRankUp,
    RuneNotReady,
    NotEnoughMana,
    BadReroll,
    NotEnoughGold,
    NotEnoughRelics,
    NotEnoughPerkPoints,
    SlotTaken,
    HeroMaxed,
    PerkMaxed,
    PerkLocked,
    PriceMismatch,
    NoChargeLeft,
    NothingToReset,
    NoSuchChest,
    ChestNotReady,
    ChestNotEnoughLocksmiths,
    UnknownProduct,
    SlotOutOfOrder,
    NothingToClaim,
    BonusNotReady,
    NoQuote,
    AdNotOffered,
    NoSuchDeal,
    DealSold,
    // The save.
    StorageFull,
    StorageFailure,
    InternalError,
    // The service, in an error record rather than a game error.
    NotLoggedIn,
    Refused,
    SaveUnreadable,
    SaveFromNewerGame,
    AlreadyRunning,
    ServiceFailure
};

std::string_view errorCodeName(ErrorCode code);

} // namespace server
