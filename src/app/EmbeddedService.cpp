/*
 * Runs the server inside the game's process and makes it behave like a remote service. Requests
 * pass through answer(), which applies the current fault, runs the server's work at once, turns
 * exceptions into error answers, and hands the result to Delivery to reach the callback through
 * the posted queue. A save that cannot be opened leaves server_ null with the reason stored, and
 * requests are then answered with that reason. Account details, events and purchases need a
 * successful deviceLogin() first, and reset() takes that login away again.
 */
#include "EmbeddedService.h"

#include "StorageError.h"

#include <chrono>
#include <deque>

namespace {

// The country stays unset here, because the server's answer has none; accountDetails() adds it
// afterwards.
platform::ServiceAnswer toServiceAnswer(server::Answer answer)
{
    platform::ServiceAnswer out;
    out.error = std::move(answer.error);
    out.scriptData = std::move(answer.scriptData);
    out.balances = std::move(answer.balances);
    out.newPlayer = answer.newPlayer;
    out.lastRequestId = answer.lastRequestId;
    out.lastReportId = answer.lastReportId;
    return out;
}

server::ErrorCode codeOf(const server::StorageError& e)
{
    // Failure shares the fallback below the switch, so a kind without a case of its own also ends
    // as StorageFailure.
    switch (e.kind()) {
    case server::StorageError::Kind::Locked:
        return server::ErrorCode::AlreadyRunning;
    case server::StorageError::Kind::Unreadable:
        return server::ErrorCode::SaveUnreadable;
    case server::StorageError::Kind::Newer:
        return server::ErrorCode::SaveFromNewerGame;
    case server::StorageError::Kind::Full:
        return server::ErrorCode::StorageFull;
    case server::StorageError::Kind::Failure:
        break;
    }
    return server::ErrorCode::StorageFailure;
}

server::Answer notLoggedIn(std::string_view message)
{
    server::Answer refused;
    refused.error = platform::Record{{"Code", server::errorCodeName(server::ErrorCode::NotLoggedIn)},
                                     {"Message", message}};
    return refused;
}

std::vector<double>& eventTimes()
{
    // One list for the whole process, so the times outlast a service and add up across restarts
    // within it.
    static std::vector<double> times;
    return times;
}

// The login, the account download and a store purchase carry no id of the game's.
constexpr std::uint64_t noRequestId = 0;

} // namespace

const std::vector<double>& EmbeddedService::eventMilliseconds()
{
    // Refers to the live list: a later event may reallocate it, so iterators into it must not be
    // kept across requests.
    return eventTimes();
}

// Answers on their way to the game. Posted steps hold it weakly, so a step that outlives the service
// does nothing.
struct EmbeddedService::Delivery : std::enable_shared_from_this<Delivery>
{
    struct Waiting
    {
        double due;
        Callback onAnswer;
        platform::ServiceAnswer answer;
    };

    Post post;
    Seconds monotonic;
    std::deque<Waiting> waiting;
    bool scheduled = false;

    void now(Callback onAnswer, platform::ServiceAnswer answer)
    {
        post([onAnswer = std::move(onAnswer), answer = std::move(answer)] { onAnswer(answer); });
    }

    void later(Callback onAnswer, platform::ServiceAnswer answer)
    {
        // The delay is constant and the clock monotonic, so due times never decrease along the
        // queue and deliverDue() need look only at the front.
        waiting.push_back({monotonic() + slowDelaySeconds, std::move(onAnswer), std::move(answer)});
        schedule();
    }

    void schedule()
    {
        // At most one step is pending at a time, however many answers wait; without the flag each
        // new answer would start its own chain of repeated steps.
        if (scheduled) return;
        scheduled = true;
        post([weak = weak_from_this()] {
            // The locked pointer also keeps Delivery alive through the callbacks, should one of
            // them destroy the service.
            if (auto self = weak.lock()) self->deliverDue();
        });
    }

    void deliverDue()
    {
        // Cleared first, so that this run, or a callback that queues a new answer, can post the
        // next step.
        scheduled = false;
        double now = monotonic();
        // Answers queued at 10.0 and 10.5 seconds are due at 16.0 and 16.5; a step at 16.2
        // delivers the first and posts another step for the second.
        while (!waiting.empty() && waiting.front().due <= now) {
            // Taken out of the queue before the call, because the callback may add answers or
            // clear the queue through setFault().
            Waiting next = std::move(waiting.front());
            waiting.pop_front();
            next.onAnswer(next.answer);
        }
        if (!waiting.empty()) schedule();
    }
};

EmbeddedService::EmbeddedService(Options options)
    : serverOptions_(std::move(options.server)), country_(std::move(options.country)),
      delivery_(std::make_shared<Delivery>())
{
    delivery_->post = std::move(options.post);
    delivery_->monotonic = std::move(options.monotonic);
    // The result is not needed here: a failure stays in problem_, which storageProblem() returns.
    openServer();
}

EmbeddedService::~EmbeddedService() = default;

bool EmbeddedService::openServer()
{
    try {
        // serverOptions_ is passed without a move, so that reconnect() can try again with the same
        // options. If the constructor throws, server_ is left as it was.
        server_ = std::make_unique<server::Server>(serverOptions_);
        problem_.clear();
        return true;
    } catch (const server::StorageError& e) {
        problem_ = e.what();
        problemCode_ = codeOf(e);
    } catch (const std::exception& e) {
        problem_ = e.what();
        problemCode_ = server::ErrorCode::ServiceFailure;
    }
    return false;
}

bool EmbeddedService::available() const
{
    // A save that failed to open still counts as available, since its requests are answered with
    // an error and not left silent.
    return fault_ != Fault::Down;
}

std::string EmbeddedService::userId() const
{
    return server_ ? server_->userId() : std::string();
}

void EmbeddedService::setFault(Fault fault, std::string onlyEvent)
{
    fault_ = fault;
    // An event name given with another fault is dropped. Under Refuse an empty name means every
    // request.
    refusedEvent_ = fault == Fault::Refuse ? std::move(onlyEvent) : std::string();
    if (server_)
        server_->setUpgradeLuck(fault == Fault::Lucky     ? std::optional<bool>(true)
                                : fault == Fault::Unlucky ? std::optional<bool>(false)
                                                          : std::nullopt);
    // Answers already on their way are lost with the connection.
    if (fault == Fault::Down) delivery_->waiting.clear();
}

std::optional<EmbeddedService::Fault> EmbeddedService::faultNamed(std::string_view name)
{
    if (name == "up") return Fault::Up;
    if (name == "down") return Fault::Down;
    if (name == "refuse") return Fault::Refuse;
    if (name == "slow") return Fault::Slow;
    if (name == "lucky") return Fault::Lucky;
    if (name == "unlucky") return Fault::Unlucky;
    // Names match exactly, including case, and an unknown one gives nullopt so that the caller can
    // tell it from "up".
    return std::nullopt;
}

platform::ServiceAnswer EmbeddedService::serviceError(server::ErrorCode code,
                                                      const std::string& message) const
{
    platform::ServiceAnswer answer;
    answer.error = platform::Record{{"Code", server::errorCodeName(code)}, {"Message", message}};
    return answer;
}

void EmbeddedService::answer(std::string_view event, const std::uint64_t& requestId, const Callback& onAnswer,
                             const std::function<server::Answer()>& work)
{
    // Neither the work nor the callback runs, so the server's state is unchanged and the caller
    // has to rely on its own time-out.
    if (fault_ == Fault::Down) return;
    platform::ServiceAnswer result;
    if (fault_ == Fault::Refuse && (refusedEvent_.empty() || event == refusedEvent_)) {
        // The work is skipped, so a refused request changes nothing on the server, and the refusal
        // watch is not told.
        result = serviceError(server::ErrorCode::Refused, "The service refused the request.");
    } else {
        if (!server_) {
            // Falls through to the refusal check below, so the watch also hears of requests that
            // failed because the save is not open.
            result = serviceError(problemCode_, problem_);
        } else {
            try {
                result = toServiceAnswer(work());
            } catch (const std::exception& e) {
                // An exception from the server becomes an ordinary error answer and does not
                // unwind into the game's code.
                result = serviceError(server::ErrorCode::ServiceFailure, e.what());
            }
        }
        // Read after the work, which may have given the request its id.
        if (result.failed() || result.scriptData.contains("GameError")) tellRefusal(event, requestId, result);
    }
    // Without a callback the work has still run and any refusal has been told; there is just
    // nothing to deliver.
    if (!onAnswer) return;
    // Slow delays the answer, not the work: the server has already applied the request when the
    // game's time-out strikes.
    if (fault_ == Fault::Slow)
        delivery_->later(onAnswer, std::move(result));
    else
        delivery_->now(onAnswer, std::move(result));
}

void EmbeddedService::tellRefusal(std::string_view event, std::uint64_t requestId,
                                  const platform::ServiceAnswer& answer) const
{
    if (!refusalWatch_) return;
    const auto gameError = answer.scriptData.find("GameError");
    // The answer's own error comes before a GameError in the script data when both are present.
    const platform::Record record = !answer.error.is_null()                ? answer.error
                                    : gameError != answer.scriptData.end() ? *gameError
                                                                           : platform::Record();
    auto text = [&record](const char* key) {
        // A record that is not an object has no keys, so its whole JSON text serves as both code
        // and message: a GameError of 12 reports "12" twice. In an object, a missing or non-string
        // field gives an empty text.
        if (!record.is_object()) return record.is_null() ? std::string() : record.dump();
        const auto it = record.find(key);
        return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    refusalWatch_({requestId, std::string(event), text("Code"), text("Message")});
}

void EmbeddedService::deviceLogin(Callback onAnswer)
{
    answer("Login", noRequestId, onAnswer, [this] {
        server::Answer result = server_->login();
        // A failed login also ends an earlier successful one.
        loggedIn_ = !result.failed();
        return result;
    });
}

void EmbeddedService::accountDetails(Callback onAnswer)
{
    auto located = [onAnswer = std::move(onAnswer), country = country_](const platform::ServiceAnswer& a) {
        platform::ServiceAnswer answer = a;
        // Failed answers pass through without a country.
        if (!answer.failed()) answer.country = country;
        if (onAnswer) onAnswer(answer);
    };
    answer("AccountDetails", noRequestId, located, [this] {
        // Refused inside the work, so this takes the same path as a server answer: later delivery,
        // faults and the refusal watch.
        if (!loggedIn_) return notLoggedIn("Log in before downloading the account.");
        return server_->accountDetails();
    });
}

void EmbeddedService::logEvent(platform::ServiceRequest request, Callback onAnswer)
{
    // Capturing request by reference is sound because answer() runs the work before it returns. It
    // also lets answer(), which holds a reference to request.id, see the id assigned below.
    answer(request.eventKey, request.id, onAnswer, [this, &request] {
        if (!loggedIn_) return notLoggedIn("Log in before sending events.");
        // An id of 0 means the caller has none yet; any other id is passed on as it is.
        if (request.id == 0) request.id = server_->nextRequestId();
        const auto start = std::chrono::steady_clock::now();
        server::Answer result = server_->handle(request.id, request.eventKey, request.attributes);
        // Reached only when handle() returns, so an event that throws leaves no time in the list.
        eventTimes().push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return result;
    });
}

void EmbeddedService::purchase(const platform::StorePurchase& purchase, Callback onAnswer)
{
    answer("StorePurchase", noRequestId, onAnswer, [this, purchase] {
        if (!loggedIn_) return notLoggedIn("Log in before buying.");
        const server::Record attributes{{"ProductId", purchase.productId},
                                        {"TransactionId", purchase.transactionId},
                                        {"Receipt", purchase.receipt}};
        return server_->purchase(attributes);
    });
}

// Only the lock can clear up while the game runs, so other opening failures are not retried.
// Another failed try refreshes the stored problem and its code.
void EmbeddedService::reconnect()
{
    // A save held by another running game may have been let go since.
    if (!server_ && problemCode_ == server::ErrorCode::AlreadyRunning) openServer();
}

void EmbeddedService::reset()
{
    // The server and the answers still queued stay; later requests are refused until deviceLogin()
    // succeeds again.
    loggedIn_ = false;
}

std::size_t EmbeddedService::answersOnTheirWay() const
{
    // Counts the answers queued by later(); those sent through now() are not in this queue.
    return delivery_->waiting.size();
}

platform::Record EmbeddedService::serverView() const
{
    return server_ ? server_->view() : platform::Record();
}

std::string EmbeddedService::storageNotice() const
{
    return server_ ? server_->notice() : std::string();
}
