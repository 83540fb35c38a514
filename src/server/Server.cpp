/*
 * Plays the game's events on one account held in memory and backed by a store. Each change is made
 * on a draft, committed to the store, and only then copied over the account, so a failure on the
 * way leaves the account as it was. A login must come first, because it makes the account when the
 * store has none; until then events and account details are answered with NotLoggedIn. Answers are
 * stored under their request ids, so a repeated request gets its first answer back instead of
 * being played twice.
 */
#include "Server.h"

#include "AccountAnswers.h"
#include "AttributeSchema.h"
#include "ErrorReportLog.h"
#include "EventCatalogue.h"
#include "EventContext.h"
#include "Refusal.h"
#include "Rulebook.h"
#include "StorageError.h"
#include "Store.h"
#include "handlers/Handlers.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr std::size_t userIdDigits = 24;
constexpr int requestSerialBits = 32;
// Entries the server writes under ids of its own, which are not the game's to count from.
constexpr std::string_view awayReportEntry = "AwayReport";
constexpr std::string_view preparedSaveEntry = "PreparedSave";
// The events that set the account's gold as the game holds it: the state report, whose gold is the
// account's, and the end of an eclipse run, which empties it in both.
constexpr std::string_view stateReportEvent = "Ping";
constexpr std::string_view eclipseFinishEvent = "EclipseFinish";

Record serviceError(ErrorCode code, std::string_view message)
{
    return Record{{"Code", errorCodeName(code)}, {"Message", message}};
}

Answer gameError(const Refusal& refusal)
{
    Answer answer;
    answer.scriptData = refusal.answer();
    return answer;
}

// FNV-1a: stable from build to build, unlike std::hash, because digests outlive the program.
std::uint64_t digest(std::string_view eventKey, const Record& attributes)
{
    // Every byte is mixed in turn, so the order of the attributes' keys counts: the same values
    // written in another order give another digest.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    auto mix = [&](std::string_view text) {
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
    };
    mix(eventKey);
    // The zero byte marks where the key ends; without it "Ab" followed by "c" would hash like "A"
    // followed by "bc". The length is given because a plain "\0" would read as empty text.
    mix(std::string_view("\0", 1));
    // Invalid UTF-8 is replaced, since dump() would otherwise throw on it.
    mix(attributes.dump(-1, ' ', false, Record::error_handler_t::replace));
    return hash;
}

} // namespace

// The rules are read through options_ because the parameter has been moved from by then, and the
// catalogue needs the finished rules.
Server::Server(ServerOptions options)
    : options_(std::move(options)), rules_(std::make_unique<Rulebook>(options_.tables)),
      catalogue_(std::make_unique<EventCatalogue>(rules_->limits, rules_->loot.maxManaBoost())),
      clock_(options_.wallClock)
{
    store_ = std::make_unique<Store>(Store::Options{options_.folder, options_.pageLimit});
    errorLog_ = std::make_unique<ErrorReportLog>(options_.folder / "errors.log", options_.errorLogCapBytes);
    // May be empty for a new save folder; login() then makes the account.
    account_ = store_->takeAccount();
    run_ = store_->beginRun();
}

// Defined here, where the types held by the unique_ptr members are complete and can be deleted.
Server::~Server() = default;

const std::string& Server::notice() const
{
    return store_->notice();
}

std::string Server::userId() const
{
    return account_ ? account_->profile->userId : std::string();
}

Record Server::view() const
{
    return account_ ? accountView(*account_) : Record();
}

Record Server::savedView(const std::filesystem::path& folder)
{
    // A store of its own, opened just for this call: no account is made and no run is begun.
    Store store(Store::Options{folder});
    const std::optional<Account> account = store.takeAccount();
    return account ? accountView(*account) : Record();
}

std::uint64_t Server::nextRequestId()
{
    // The run fills the bits above the low 32 and the serial the rest, so run 3 with serial 1
    // gives 12884901889. Ids from different runs cannot meet while the serial stays within its 32
    // bits.
    return (run_ << requestSerialBits) | ++requestSerial_;
}

Answer Server::login()
{
    Answer answer;
    if (!account_) {
        std::int64_t now = clock_.now(0);
        Chance chance(options_.seed);
        // Drawn in a statement of its own so that the state passed on below is the one after these
        // draws; inside one argument list the order would be unspecified.
        std::string userId = chance.hexId(userIdDigits);
        Account account = rules_->newAccount.make(std::move(userId), now, chance.state());
        try {
            store_->createAccount(account);
        } catch (const StorageError& e) {
            bool full = e.kind() == StorageError::Kind::Full;
            answer.error = serviceError(full ? ErrorCode::StorageFull : ErrorCode::StorageFailure, e.what());
            return answer;
        }
        // Set only once the store has the account, so a failed login can simply be tried again.
        account_ = std::move(account);
        answer.newPlayer = true;
    }
    answer.scriptData = loginAnswer(*account_);
    // Merged over the login answer, which was built before the credit and so shows the account
    // without it. A new player has no time away to report.
    if (!answer.newPlayer) answer.scriptData.update(creditAway());
    answer.lastRequestId = store_->lastRequestId({awayReportEntry, preparedSaveEntry});
    return answer;
}

Record Server::creditAway()
{
    // Credited with the login that reports it, once: the time away then starts again from now.
    Account draft = *account_;
    const Record attributes = Record::object();
    EventContext context(draft, attributes, *rules_, clock_, *errorLog_);
    Record report;
    try {
        // An empty report means nothing is owed: the draft is dropped and no entry is written.
        report = handlers::creditAway(context);
        if (report.empty()) return Record::object();
        context.finish();
        const RequestEntry request{nextRequestId(), std::string(awayReportEntry), 0, context.now()};
        store_->commit(draft, request, report, false);
    } catch (const std::exception& e) {
        // The time away stays owed: the next login reports it.
        errorLog_->append(clock_.now(account_->counters->latestSeenMs),
                          fmt::format("the report of time away failed: {}", e.what()), "");
        return Record::object();
    }
    draft.touchedRunes.clear();
    *account_ = draft;
    // Reached only after the commit, so a report is never shown for a credit that was not kept.
    return report;
}

// Applies an edit outside the event catalogue, logging in first if need be. Errors from the edit
// or the commit pass to the caller with the account unchanged.
void Server::prepareAccount(const std::function<void(Account&, const Rulebook&)>& edit)
{
    if (!account_) login();
    if (!account_) throw std::runtime_error("the account could not be made");
    Account draft = *account_;
    edit(draft, *rules_);
    const RequestEntry request{nextRequestId(), std::string(preparedSaveEntry), 0,
                               clock_.now(draft.counters->latestSeenMs)};
    // The last argument asks for a full sync, as an event's fullSync does in play().
    store_->commit(draft, request, Record::object(), true);
    draft.touchedRunes.clear();
    *account_ = draft;
}

Answer Server::accountDetails()
{
    Answer answer;
    if (!account_) {
        answer.error = serviceError(ErrorCode::NotLoggedIn, "There is no account before the first login.");
        return answer;
    }
    answer.scriptData =
        accountDetailsAnswer(*account_, rules_->chests, clock_.now(account_->counters->latestSeenMs));
    answer.balances = balancesAnswer(*account_);
    answer.lastReportId = store_->lastCarriedOutId({stateReportEvent, eclipseFinishEvent});
    // The details now carry the account itself, so repeated purchases need no remembered grants
    // from before this point.
    undownloadedGrants_.clear();
    return answer;
}

// Each call gets a fresh request id, so play() cannot recognise a repeated transaction by its id;
// the handler's Credited flag tells the two apart.
Answer Server::purchase(const Record& attributes)
{
    Answer answer = play(nextRequestId(), "StorePurchase", attributes, true);
    Record& data = answer.scriptData;
    if (answer.failed() || !data.contains("IAP")) return answer;
    const std::string transaction = attributes.value("TransactionId", "");
    if (data.value("Credited", false)) {
        // Remembered in case this answer is lost. If the transaction comes again uncredited, the
        // branch below returns the same IAP data, and keeps doing so until the account details are
        // fetched.
        undownloadedGrants_[transaction] = data["IAP"];
    } else if (auto granted = undownloadedGrants_.find(transaction); granted != undownloadedGrants_.end()) {
        data["IAP"] = granted->second;
    }
    return answer;
}

Answer Server::handle(std::uint64_t requestId, std::string_view eventKey, const Record& attributes)
{
    constexpr bool fromStore = false;
    return play(requestId, eventKey, attributes, fromStore);
}

// Runs the checks in a fixed order: login, request id, stored answer, catalogue, then the handler.
// Only an event that passes them all reaches the commit.
Answer Server::play(std::uint64_t requestId, std::string_view eventKey, const Record& attributes,
                    bool fromStore)
{
    if (!account_) {
        Answer answer;
        answer.error = serviceError(ErrorCode::NotLoggedIn, "There is no account before the first login.");
        return answer;
    }
    // Answered without being recorded, as there is no id to keep it under.
    if (requestId == 0) return gameError(Refusal(ErrorCode::MissingRequestId, "a request needs an id"));

    RequestEntry request{requestId, std::string(eventKey), digest(eventKey, attributes),
                         clock_.now(account_->counters->latestSeenMs)};
    // Looked up before the catalogue, so a repeat gets its first answer without any rule being
    // applied again. The event and digest must both match, or the id has been used for something
    // else.
    if (std::optional<StoredAnswer> stored = store_->storedAnswer(requestId)) {
        if (stored->event != request.event || stored->digest != request.digest)
            return gameError(
                Refusal(ErrorCode::RequestIdReused,
                        fmt::format("request {} was a different {} request", requestId, stored->event)));
        Answer answer;
        answer.scriptData = std::move(stored->answer);
        return answer;
    }

    // A refusal is kept under the request's id too, so a repeated delivery is refused alike.
    auto refuse = [&](const Refusal& refusal) {
        Answer answer = gameError(refusal);
        try {
            store_->recordAnswer(request, answer.scriptData);
        } catch (const StorageError&) {
            // Unkept, the refusal is simply worked out again when the request comes back.
        }
        return answer;
    };

    const EventEntry* entry = catalogue_->find(eventKey);
    if (!entry)
        return refuse(Refusal(ErrorCode::UnknownEvent, fmt::format("{} is no event of the game", eventKey)));
    if (entry->previewOnly && !options_.preview &&
        !(entry->allowedOutsidePreview && entry->allowedOutsidePreview(attributes)))
        return refuse(
            Refusal(ErrorCode::PreviewOnly, fmt::format("{} is for preview builds only", eventKey)));
    // Only the store knows that a purchase was paid for: as the game's event it would grant gems for
    // any transaction it names.
    if (entry->storeSide != fromStore)
        return refuse(
            Refusal(ErrorCode::NotAllowed, fmt::format("{} {} from the store", eventKey,
                                                       fromStore ? "does not come" : "comes only")));
    if (!entry->handler)
        return refuse(
            Refusal(ErrorCode::NoHandler, fmt::format("the server does not play {} yet", eventKey)));

    // The copy shares its sections with the account until the handler edits them.
    Account draft = *account_;
    EventContext context(draft, attributes, *rules_, clock_, *errorLog_);
    context.upgradeLuck = upgradeLuck_;
    Answer answer;
    try {
        // Inside the try, so a Refusal thrown here is recorded like one from the handler, and the
        // handler sees only attributes that passed.
        schema::validate(entry->attributes, attributes);
        answer.scriptData = entry->handler(context);
        context.finish();
    } catch (const Refusal& refusal) {
        // Must be caught ahead of std::exception, from which Refusal derives, or it would be
        // logged as a server fault.
        return refuse(refusal);
    } catch (const std::exception& e) {
        // A fault of the server's own: nothing is kept, so the request can be tried again.
        errorLog_->append(request.atMs, fmt::format("{} failed in the server: {}", eventKey, e.what()), "");
        return gameError(Refusal(ErrorCode::InternalError, fmt::format("{} failed in the server", eventKey)));
    }

    try {
        // The answer is committed together with the draft, which is what lets a repeat find it.
        store_->commit(draft, request, answer.scriptData, entry->fullSync);
    } catch (const StorageError& e) {
        bool full = e.kind() == StorageError::Kind::Full;
        // Not recorded under the id, so the same request can be sent again and played afresh.
        return gameError(Refusal(full ? ErrorCode::StorageFull : ErrorCode::StorageFailure, e.what()));
    }
    draft.touchedRunes.clear();
    // A copy reads as unchanged throughout, so the next draft copies a section only when it changes it.
    *account_ = draft;
    // Held back until the account has been replaced, so nothing here runs for an event that was
    // refused or could not be stored.
    context.runAfterCommit();
    return answer;
}

} // namespace server
