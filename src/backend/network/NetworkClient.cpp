#include "NetworkClient.h"

#include "Clocks.h"
#include "GameLoop.h"
#include "GameServices.h"
#include "HeldBalances.h"
#include "Log.h"
#include "Loop.h"
#include "PopupScript.h"
#include "SavingSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace {

// Ids carry the wall clock's milliseconds above a serial, so they stay far above the ids that the
// service mints itself. The highest id given out is saved: a clock set back since an earlier start
// must not hand out an id the service has already answered.
constexpr int idSerialBits = 20;
constexpr const char* lastIdKey = NetworkClient::lastIdKey;

constexpr std::string_view reportKey = "Ping";

bool isReport(const QueuedRequest& request)
{
    return request.key == reportKey;
}

std::uint64_t savedLastId()
{
    if (!SavingSystem::attached()) return 0;
    const std::string text = SavingSystem::LoadString(lastIdKey, "0");
    std::uint64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

} // namespace

std::string NetworkClient::errorText(const platform::ServiceAnswer& answer)
{
    if (answer.failed()) return answer.error.dump();
    auto gameError = answer.scriptData.find("GameError");
    if (gameError == answer.scriptData.end()) return {};
    auto code = gameError->find("Code");
    if (gameError->is_object() && code != gameError->end() && code->is_string() &&
        !code->get<std::string>().empty())
        return code->get<std::string>();
    return gameError->dump();
}

struct NetworkClient::Outstanding
{
    QueuedRequest request;
    std::uint64_t login = 0;
    bool lastChance = false;
    // The game was on its way out when this was out or sent: its time-out shows no popup.
    bool quiet = false;
    bool timedOut = false;
    // Sent again after an outage: a late answer to this send is not applied a second time.
    bool resent = false;
    // An earlier send of the request may have reached the service, which then did what it asks.
    bool repeat = false;
    // Sent all at once before the account download, which shows what the account holds.
    bool downloadFollows = false;
    // Sent again after its wait ran out: only the first answer of its sends counts.
    bool answered = false;
    std::optional<engine::RoutineOwner::Id> timeout;
};

NetworkClient& NetworkClient::instance()
{
    // Never destroyed: the queue's routines must not outlive the engine's list of owners at exit.
    static NetworkClient* client = new NetworkClient;
    return *client;
}

bool NetworkClient::anyOut(const std::function<bool(const QueuedRequest&)>& matches) const
{
    return std::ranges::any_of(outstanding_, [&](const auto& out) { return matches(out->request); }) ||
           (aheadOfFilling_ && std::ranges::any_of(*aheadOfFilling_, matches));
}

NetworkClient::GoldAhead NetworkClient::goldAheadOfFilling() const
{
    GoldAhead gold;
    if (aheadOfFilling_)
        for (const QueuedRequest& ahead : *aheadOfFilling_)
            if (ahead.id == 0) {
                gold.price += ahead.goldPrice;
                if (ahead.goldTakenByService) gold.takenByService += ahead.goldPrice;
            }
    return gold;
}

void NetworkClient::AddToQueue(QueuedRequest request)
{
    request.scene = HeldBalances::scene();
    queue_.push_back(std::move(request));
}

void NetworkClient::AddToTopOfQueue(QueuedRequest request)
{
    request.scene = HeldBalances::scene();
    queue_.push_front(std::move(request));
}

void NetworkClient::ensurePump()
{
    if (owner_) return;
    owner_ = std::make_unique<engine::RoutineOwner>();
    owner_->start(pump(), "RequestPump");
}

void NetworkClient::setConnected()
{
    connected_ = true;
    ensurePump();
}

void NetworkClient::fillWaitingReports()
{
    // A report never sent that goes again ahead of the request behind it (see putBack) is filled
    // now, under an id of its own, as if it had left: filled at the next start it would tell of an
    // empty field, and a cast behind it would not find the charge it relies on. What waits ahead of
    // it reaches the service first, so while it is filled that counts as out, as it would be when
    // the report leaves: a cast ahead of it is not counted as a charge still to be spent.
    for (std::size_t i = 0; i + 1 < queue_.size(); ++i) {
        const QueuedRequest& waiting = queue_[i];
        if (!isReport(waiting) || waiting.id != 0 || !waiting.fillWhenSent || isReport(queue_[i + 1]))
            continue;
        const auto at = queue_.begin() + static_cast<std::ptrdiff_t>(i);
        std::vector<QueuedRequest> ahead(std::make_move_iterator(queue_.begin()),
                                         std::make_move_iterator(at));
        queue_.erase(queue_.begin(), at);
        aheadOfFilling_ = &ahead;
        QueuedRequest& report = queue_.front();
        try {
            if (std::optional<platform::Record> attributes = report.fillWhenSent()) {
                report.attributes = std::move(*attributes);
                report.id = mintId();
            }
        } catch (const std::exception& e) {
            engine::Log::exception(e, "the filling of a waiting report");
        }
        aheadOfFilling_ = nullptr;
        queue_.insert(queue_.begin(), std::make_move_iterator(ahead.begin()),
                      std::make_move_iterator(ahead.end()));
    }
}

void NetworkClient::disconnect()
{
    // A download held back for this login is asked by the next one, after what goes before it then.
    if (downloadWait_) {
        if (owner_) owner_->stop(downloadWait_->routine);
        downloadWait_.reset();
    }
    downloadOut_.reset();
    // Still connected, so the report can be filled.
    fillWaitingReports();
    connected_ = false;
    blocked_ = false;
    outageSeen_ = false;
    ++login_;
    std::vector<std::shared_ptr<Outstanding>> out = std::move(outstanding_);
    outstanding_.clear();
    // Back to the head in the order they left, each under its own id, ahead of what waits. Their
    // answers were never heard, so nothing of them was applied: the service answers the same id
    // with what it did.
    std::vector<QueuedRequest> lost;
    for (auto& o : out) {
        if (owner_ && o->timeout) owner_->stop(*o->timeout);
        lost.push_back(o->request);
    }
    std::ranges::move(queue_, std::back_inserter(lost));
    queue_.clear();
    for (QueuedRequest& request : lost) {
        if (request.read) request.askAnew = true;
        // Nobody waits for it to leave any more: the game starts again.
        request.heldOnTheWayOut = false;
    }
    putBack(std::move(lost));
}

void NetworkClient::putBack(std::vector<QueuedRequest> lost)
{
    // A report directly ahead of another request goes again as it was sent, under its own id: that
    // request may rely on what it told (a recharge ahead of the cast that spends it), and the
    // service answers an id it has seen with what it did, so nothing is counted twice. Filled
    // afresh it could not stand in: a hero whose cast waits to go again is left out, and after a
    // start again the field is empty. A report with another right behind it is dropped, since the
    // next one stands for it, and so is the last, unless a report went again as it was sent: then
    // one filled afresh ends the run, so the service is left with the gold and stage as they are
    // now, not as that older report told them.
    // What waits went behind the newest report sent: an older report, with no lost request behind
    // it, is relied on by none of it. Nor does one go again as it was once the server has answered
    // a request sent after it (see sendAgainUnanswered): with nothing lost behind it, what waits has
    // never left, and a report filled now serves it, under an id of its own, for its callers too.
    const bool otherWaiting = !std::ranges::all_of(queue_, isReport);
    auto reliedOnByWaiting = [&](const QueuedRequest& report) {
        return otherWaiting && (report.id == 0 || report.id >= lastReportId_);
    };
    auto overtaken = [this](const QueuedRequest& report) {
        return report.id != 0 && report.id < lastAnsweredId_;
    };
    std::vector<QueuedRequest> kept;
    std::vector<QueuedRequest> dropped;
    std::optional<QueuedRequest> staleReport;
    for (auto it = lost.begin(); it != lost.end(); ++it) {
        const auto next = std::next(it);
        const bool last = next == lost.end();
        if (it->askAnew) {
            it->id = 0;
            it->failedRepeats = 0;
            kept.push_back(std::move(*it));
        } else if (!isReport(*it)) {
            kept.push_back(std::move(*it));
        } else if (last && reliedOnByWaiting(*it) && overtaken(*it)) {
            // Filled anew, it ends the run as the fresh one for an older report sent as it was would.
            kept.push_back(fillAfresh(std::move(*it)));
            staleReport.reset();
        } else if (last ? reliedOnByWaiting(*it) : !isReport(*next)) {
            if (it->id != 0) staleReport = *it;
            kept.push_back(std::move(*it));
        } else if (last && staleReport) {
            kept.push_back(fillAfresh(std::move(*it)));
            staleReport.reset();
        } else {
            dropped.push_back(std::move(*it));
        }
    }
    if (staleReport) {
        // Its answer is heard once, on the report as it was sent; the fresh one has no caller.
        QueuedRequest fresh = fillAfresh(std::move(*staleReport));
        fresh.onSuccess = nullptr;
        fresh.onFailed = nullptr;
        fresh.onDropped = nullptr;
        kept.push_back(std::move(fresh));
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        queue_.push_front(std::move(*it));
    tellDropped(std::move(dropped));
}

QueuedRequest NetworkClient::fillAfresh(QueuedRequest report)
{
    report.id = 0;
    report.attributes = platform::Record::object();
    return report;
}

void NetworkClient::tellDropped(std::vector<QueuedRequest> dropped)
{
    for (QueuedRequest& request : dropped) {
        if (!request.onDropped) continue;
        try {
            request.onDropped();
        } catch (const std::exception& e) {
            engine::Log::exception(e, fmt::format("the dropping of {}", request.key));
        }
    }
}

void NetworkClient::resendLost()
{
    // A request that the service never answered while it was away would hold the queue and the
    // battle for good, also one sent just before it went whose wait has not yet run out. The
    // service answers an id it has seen with what it did, so sending it again is safe.
    resendWhere([](const Outstanding& out) { return !out.resent; });
    // A download on its way was lost with the connection as well: its answer never comes, and held
    // for it, nothing would leave again until the next start. The loading scene asks it anew.
    downloadOut_.reset();
}

void NetworkClient::resendWhere(const std::function<bool(const Outstanding&)>& lost)
{
    std::vector<std::shared_ptr<Outstanding>> taken;
    std::erase_if(outstanding_, [&](const std::shared_ptr<Outstanding>& out) {
        if (!lost(*out)) return false;
        taken.push_back(out);
        return true;
    });
    // Back to the head of the queue in the order they left.
    std::vector<QueuedRequest> requests;
    for (auto& out : taken) {
        out->resent = true;
        if (out->request.blocking && !out->lastChance) blocked_ = false;
        requests.push_back(out->request);
    }
    putBack(std::move(requests));
}

engine::Routine NetworkClient::pump()
{
    for (;;) {
        try {
            sendNext();
        } catch (const std::exception& e) {
            engine::Log::exception(e, "NetworkClient::pump");
        }
        co_await engine::RealSeconds{pumpSeconds};
    }
}

void NetworkClient::sendNext()
{
    if (!connected_ || !GameServices::hasService()) return;
    // Sent into an outage, a request would be lost, and one sent after the service is back would
    // reach it ahead of that one going again. So nothing leaves while it is away: what is made
    // meanwhile waits in its order, and the battle is not held for it.
    if (!GameServices::service().available()) {
        outageSeen_ = true;
        return;
    }
    // Back: what was out and never answered goes again first, before anything newer leaves, also
    // in the second before the connection check sees the service back.
    if (std::exchange(outageSeen_, false)) resendLost();
    if (blocked_ || downloadOut_ || queue_.empty()) return;
    // A start or claim sent on the way out holds nothing, yet a report must not overtake it either.
    if (isReport(queue_.front()) && paymentOut()) return;
    QueuedRequest request = std::move(queue_.front());
    queue_.pop_front();
    send(std::move(request), false);
}

void NetworkClient::deliverAllNow(std::optional<QueuedRequest> last)
{
    deliverAll(std::move(last), false);
}

void NetworkClient::deliverBeforeDownload(std::function<void()> download)
{
    // Asked again while the last ask's answer is on its way: what waits now was made after that
    // download, so it goes after the answer, and the new ask follows the old one at once.
    if (downloadOut_) {
        if (download) download();
        return;
    }
    if (downloadWait_) {
        // Asked again (the loading scene asks every few seconds): what went before it goes again
        // through the pump once its wait runs out. Sent all at once at every ask, each send would
        // be taken for lost at the end of its wait, and its answer passed over for the next one's.
        downloadWait_->download = std::move(download);
        return;
    }
    // What an earlier download went ahead without goes now, and this one waits for it; one already
    // answered is in this download, which is asked after its answer: no further reading is due.
    unsettled_.clear();
    readAgain_ = false;
    deliverAll(std::nullopt, true);
    std::vector<std::uint64_t> awaited;
    for (const auto& out : outstanding_)
        awaited.push_back(out->request.id);
    if (awaited.empty() || !owner_) {
        if (download) download();
        return;
    }
    downloadWait_ = DownloadWait{std::move(awaited), std::move(download)};
    const auto routine = owner_->start(askDownloadWhenSettled(), "AccountDownloadWait");
    if (downloadWait_) downloadWait_->routine = routine;
}

platform::ServiceClient::Callback
NetworkClient::holdUntilDownloadHeard(platform::ServiceClient::Callback onAnswer)
{
    downloadOut_ = login_;
    return [this, login = login_, onAnswer = std::move(onAnswer)](const platform::ServiceAnswer& answer) {
        if (downloadOut_ == login) downloadOut_.reset();
        if (onAnswer) onAnswer(answer);
    };
}

bool NetworkClient::awaitedByDownload(std::uint64_t id) const
{
    return downloadWait_ && id != 0 && std::ranges::find(downloadWait_->ids, id) != downloadWait_->ids.end();
}

std::size_t NetworkClient::awaitedByDownloadLeft() const
{
    auto awaited = [this](const QueuedRequest& request) { return awaitedByDownload(request.id); };
    return static_cast<std::size_t>(
        std::ranges::count_if(outstanding_, [&](const auto& out) { return awaited(out->request); }) +
        std::ranges::count_if(queue_, awaited));
}

engine::Routine NetworkClient::askDownloadWhenSettled()
{
    // The limit runs from the latest answer to what it waits for, and not while the service is
    // away: sent again one at a time behind a hold, those answers may come well apart on a slow
    // link, and one heard after the download would be counted twice.
    const auto now = [] { return engine::Clocks::current().monotonicSeconds(); };
    double until = now() + downloadWaitSeconds;
    for (std::size_t left = awaitedByDownloadLeft(); left > 0 && now() < until;) {
        co_await engine::NextFrame{};
        const std::size_t stillLeft = awaitedByDownloadLeft();
        const bool away = GameServices::hasService() && !GameServices::service().available();
        if (stillLeft < left || away) until = now() + downloadWaitSeconds;
        left = stillLeft;
    }
    // Those still unanswered may or may not be in the download; a report or a read is not: the
    // next report stands for a report, and a read tells what is true as it is answered.
    // The download no longer follows them: a failure of the service's own says nothing of what an
    // earlier send did, so they go on until the server answers.
    for (std::uint64_t id : downloadWait_->ids) {
        auto unsettled = [id](const QueuedRequest& r) { return r.id == id && !r.read && !isReport(r); };
        bool left = std::ranges::any_of(queue_, unsettled);
        for (auto& out : outstanding_)
            if (unsettled(out->request)) {
                out->downloadFollows = false;
                left = true;
            }
        if (left) unsettled_.push_back(id);
    }
    std::function<void()> download = std::move(downloadWait_->download);
    downloadWait_.reset();
    if (download) download();
}

void NetworkClient::deliverAll(std::optional<QueuedRequest> last, bool downloadFollows)
{
    if (!connected_ || !GameServices::hasService()) return;
    // As the pump does: what an outage lost goes again ahead of what waits, or the reports sent now
    // would reach the service before a start whose send it lost, and tell it the gold without
    // what the start pays.
    if (GameServices::service().available() && std::exchange(outageSeen_, false)) resendLost();
    lastChance_ = true;
    const std::size_t alreadyOut = outstanding_.size();
    // A report filled while a journey's start or claim is out tells the service the gold without
    // the chest's that it pays, and reaches the service after it: that gold would be taken back,
    // and the game, killed in the background before the answer, would never learn of it to add it
    // again. So on the way out the first report still waiting, with what stands behind it, which may
    // rely on what it tells (a recharge ahead of the cast that spends it), and the last one wait for
    // that answer, as the pump keeps them behind it.
    auto waitForPayment = [this, downloadFollows] { return !downloadFollows && paymentOut(); };
    while (!queue_.empty()) {
        if (isReport(queue_.front()) && waitForPayment()) break;
        QueuedRequest request = std::move(queue_.front());
        queue_.pop_front();
        send(std::move(request), true);
    }
    for (std::size_t i = alreadyOut; i < outstanding_.size(); ++i)
        outstanding_[i]->downloadFollows = outstanding_[i]->downloadFollows || downloadFollows;
    // No time-out of what is out shows the popup any more: the game is on its way out. They still
    // run, so that what the service never answered is sent again once it can be.
    for (auto& out : outstanding_)
        out->quiet = true;
    if (last && waitForPayment())
        AddToQueue(std::move(*last));
    else if (last)
        send(std::move(*last), true);
    // What waits now waits for the payment's answer, and leaves as soon as it comes.
    if (waitForPayment())
        for (QueuedRequest& held : queue_)
            held.heldOnTheWayOut = true;
    lastChance_ = false;
}

bool NetworkClient::heldOnTheWayOut() const
{
    return std::ranges::any_of(queue_, [](const QueuedRequest& r) { return r.heldOnTheWayOut; });
}

std::function<bool()> NetworkClient::heldLeftOrLate()
{
    const auto now = [] { return engine::Loop::instance().realtimeSinceStartup(); };
    auto wait = std::make_shared<const bool>(true);
    std::erase_if(wayOutWaits_, [](const std::weak_ptr<const bool>& w) { return w.expired(); });
    wayOutWaits_.push_back(wait);
    return [this, now, until = now() + heldOnTheWayOutSeconds, wait] {
        return !heldOnTheWayOut() || now() >= until;
    };
}

void NetworkClient::backInTheGame()
{
    if (std::ranges::any_of(wayOutWaits_, [](const std::weak_ptr<const bool>& w) { return !w.expired(); }))
        return;
    for (QueuedRequest& held : queue_)
        held.heldOnTheWayOut = false;
}

void NetworkClient::sendHeldOnTheWayOut()
{
    // The game may be about to quit or start again, or be killed in the background: they go now, as
    // the way out would have sent them, not on the pump's next looks.
    if (!connected_ || downloadOut_ || !GameServices::hasService() || !GameServices::service().available())
        return;
    const bool wasLastChance = std::exchange(lastChance_, true);
    while (!queue_.empty() && queue_.front().heldOnTheWayOut && !(isReport(queue_.front()) && paymentOut())) {
        QueuedRequest request = std::move(queue_.front());
        queue_.pop_front();
        send(std::move(request), true);
    }
    lastChance_ = wasLastChance;
}

void NetworkClient::answeredUpTo(std::uint64_t id)
{
    if (id <= lastId_) return;
    lastId_ = id;
    if (SavingSystem::attached()) SavingSystem::SaveString(lastIdKey, std::to_string(lastId_));
}

std::uint64_t NetworkClient::lastIdGivenOut() const
{
    return std::max(lastId_, savedLastId());
}

std::uint64_t NetworkClient::mintId()
{
    auto wall =
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, engine::Clocks::current().wallMilliseconds()));
    lastId_ = std::max({lastId_ + 1, savedLastId() + 1, wall << idSerialBits});
    if (SavingSystem::attached()) SavingSystem::SaveString(lastIdKey, std::to_string(lastId_));
    return lastId_;
}

bool NetworkClient::goesNow(const QueuedRequest& request)
{
    // What waits behind it still goes, also when the game is on its way out.
    try {
        return request.goesWhenSent();
    } catch (const std::exception& e) {
        engine::Log::exception(e, fmt::format("the sending of {}", request.key));
        return false;
    }
}

void NetworkClient::send(QueuedRequest request, bool lastChance)
{
    // Asked first, so that a missing service leaves no hold and no request half out.
    platform::ServiceClient& service = GameServices::service();
    // Sent again, it goes as it was: the service answers its id with what it did then.
    if (request.goesWhenSent && request.id == 0 && !goesNow(request)) return;
    // Filled as it first leaves; sent again, it goes as it was, under its id. The filling is kept
    // for a report that the queue sends again afresh.
    if (request.fillWhenSent && request.id == 0) {
        std::optional<platform::Record> attributes = request.fillWhenSent();
        if (!attributes) {
            std::vector<QueuedRequest> dropped;
            dropped.push_back(std::move(request));
            return tellDropped(std::move(dropped));
        }
        request.attributes = std::move(*attributes);
    }
    request.heldOnTheWayOut = false;
    const bool repeat = request.id != 0;
    if (!repeat) request.id = mintId();
    if (isReport(request)) lastReportId_ = std::max(lastReportId_, request.id);
    if (request.blocking && !lastChance) {
        blocked_ = true;
        GameLoop::setGameStateProperty(GameLoop::GameState::wait);
    }
    ensurePump();
    auto out = std::make_shared<Outstanding>();
    out->request = std::move(request);
    out->login = login_;
    out->lastChance = lastChance;
    out->quiet = lastChance;
    out->repeat = repeat;
    // Sent again while the download waits for it: its failure is let through all the same.
    out->downloadFollows = awaitedByDownload(out->request.id);
    outstanding_.push_back(out);
    std::weak_ptr<Outstanding> weak = out;
    out->timeout = owner_->afterRealSeconds(out->request.timeoutSeconds, [this, weak] {
        if (auto o = weak.lock()) onTimeout(o);
    });
    platform::ServiceRequest wire{out->request.id, out->request.key, out->request.attributes};
    service.logEvent(std::move(wire),
                     [this, out](const platform::ServiceAnswer& answer) { onAnswer(out, answer); });
}

void NetworkClient::onTimeout(const std::shared_ptr<Outstanding>& out)
{
    out->timeout.reset();
    if (out->resent) return;
    const bool timedOutBefore = std::exchange(out->timedOut, true);
    if (out->quiet) {
        // Out while the game went away and never answered: the service lost it, and what left with
        // it. Once it is reachable they go again in their order, each under its id (now, or after
        // the reconnect); a late answer to an old send is not applied a second time. Away at this
        // moment, it goes once the pump sees the service back, however short the outage: left out
        // for good, a journey's start would keep every report from leaving.
        if (!connected_ || !GameServices::hasService()) return;
        if (GameServices::service().available())
            resendWhere([](const Outstanding& o) { return o.quiet; });
        else
            outageSeen_ = true;
        return;
    }
    // The request stays out: a late answer is still handled, and a blocking one still holds.
    if (connected_ && out->request.blocking && !timedOutBefore) showNoConnection(false);
    sendAgainUnanswered(out);
}

void NetworkClient::sendAgainUnanswered(const std::shared_ptr<Outstanding>& out)
{
    // Its answer may have been lost in an outage too short for the pump to see, and would then
    // never come. So it goes again under its id, which the service answers with what it did, each
    // time its wait runs out; whichever of its sends is answered first is its answer. While the
    // service is away, the pump sends it again once it is back.
    if (!connected_ || !GameServices::hasService()) return;
    // A newer report stands for a state report: sent again, an old one could set back what the
    // newer one told.
    if (isReport(out->request) && out->request.id < lastReportId_) return;
    platform::ServiceClient& service = GameServices::service();
    if (!service.available()) {
        outageSeen_ = true;
        return;
    }
    // Nor does one go again as it was once the server has answered a request sent after it: lost
    // on its first way, it would take back what that one did (the gold a journey's claim paid),
    // and, older, it would not count as a report made after it. One filled now goes in its place,
    // under an id of its own, with its callers: a refusal of it is theirs too, and a late answer to
    // this send is not applied.
    if (isReport(out->request) && out->request.id < lastAnsweredId_) {
        out->resent = true;
        std::erase(outstanding_, out);
        queue_.push_front(fillAfresh(out->request));
        return;
    }
    std::weak_ptr<Outstanding> weak = out;
    out->timeout = owner_->afterRealSeconds(out->request.timeoutSeconds, [this, weak] {
        if (auto o = weak.lock()) onTimeout(o);
    });
    // From now on a failure of the service's own, to this send or the one before, says nothing of
    // what the other did.
    out->repeat = true;
    platform::ServiceRequest wire{out->request.id, out->request.key, out->request.attributes};
    service.logEvent(std::move(wire),
                     [this, out](const platform::ServiceAnswer& answer) { onAnswer(out, answer); });
}

void NetworkClient::onAnswer(const std::shared_ptr<Outstanding>& out, const platform::ServiceAnswer& answer)
{
    // An answer from before the last disconnect: the request waits in the queue again, or was a last one.
    if (out->resent || out->answered || out->login != login_ || !connected_) return;
    out->answered = true;
    std::erase(outstanding_, out);
    const std::string error = errorText(answer);
    const QueuedRequest& request = out->request;
    GameLoop::setGameStateProperty(GameLoop::GameState::fight);
    if (request.blocking && !out->lastChance) blocked_ = false;
    if (!answer.failed()) lastAnsweredId_ = std::max(lastAnsweredId_, request.id);
    if (repeatAfterServiceFailure(*out, answer)) return;
    if (error.empty() && isReport(request)) answerOlderReports(request.id, answer);
    // Done by the service, but perhaps counted in the download already: the account is read again.
    const bool readAgain = std::erase(unsettled_, request.id) > 0 && error.empty();
    readAgain_ = readAgain_ || readAgain;

    // A failure heard once the scene that asked has gone tells nobody (QueuedRequest::scene): what
    // that scene would open or undo has no place in the one that followed it.
    const bool sceneThere = request.scene == HeldBalances::scene() || request.failureOutlivesScene;
    const bool wasLastChance = std::exchange(lastChance_, out->lastChance);
    const std::uint64_t wasAnswering = std::exchange(answering_, request.id);
    try {
        if (error.empty()) {
            if (request.onSuccess && !readAgain) request.onSuccess(answer);
        } else if (request.onFailed && sceneThere) {
            request.onFailed(error);
        }
    } catch (const std::exception& e) {
        engine::Log::exception(e, fmt::format("the answer to {}", request.key));
    }
    lastChance_ = wasLastChance;
    answering_ = wasAnswering;
    if (request.paysGold && !paymentOut()) sendHeldOnTheWayOut();

    if (out->timeout) {
        owner_->stop(*out->timeout);
        out->timeout.reset();
    }
    if (!out->timedOut) {
        // A repeat whose failure put the closable notice up is answered at last: the realm is
        // there again, unless another request still outlasts its wait.
        if (!error.empty() && request.blocking && !out->quiet && sceneThere)
            showNoConnection(true);
        else if (error.empty() && request.failedRepeats > 0 && noConnectionShown() && !anyTimedOut())
            hideNoConnection();
    } else if (noConnectionShown()) {
        // A late success ends the wait; a late refusal must leave the player a way out of the popup.
        if (error.empty())
            hideNoConnection();
        else if (request.blocking)
            showNoConnection(true);
    }
}

void NetworkClient::answerOlderReports(std::uint64_t id, const platform::ServiceAnswer& answer)
{
    // A report whose wait ran out after a newer one left is not sent again, so its answer, once lost,
    // would never come, and whoever waits on it (a journey's launch, a building's upgrade) would wait
    // for good. The newer report's answer tells that the service holds the state as it was then or
    // later, which is all the older one's callers wait for.
    std::vector<std::shared_ptr<Outstanding>> older;
    for (const auto& o : outstanding_)
        if (o->timedOut && isReport(o->request) && o->request.id < id) older.push_back(o);
    for (const auto& o : older)
        onAnswer(o, answer);
}

bool NetworkClient::repeatAfterServiceFailure(Outstanding& out, const platform::ServiceAnswer& answer)
{
    // The server answers a request it has seen with what it did then, refusals included; a failure
    // of the service's own (refusing, failing) says nothing of what an earlier send did. Let
    // through, the game would show undone a purchase that the account holds, and sell it again;
    // also one sent on the way to the background, which goes again once the game is back. Before
    // the account download it fails: the download shows what the account holds. A request that
    // what waits behind it relies on goes again as well, or that one would reach the server
    // without what it told; so does one whose news the game has counted already.
    const bool reliedOn = out.request.reliedOn && !queue_.empty();
    if (!(out.repeat || reliedOn || out.request.creditedAlready) || !answer.failed() || out.downloadFollows)
        return false;
    if (out.request.failedRepeats >= failedRepeatLimit) return false;
    ++out.request.failedRepeats;
    if (out.timeout) {
        owner_->stop(*out.timeout);
        out.timeout.reset();
    }
    // The player learns of the failure once, and may close the notice; the battle fights on while
    // the repeat waits at the head for the server's answer.
    if (out.request.blocking) showNoConnection(true);
    // A report that never reached the server (each send failed at the service) goes again filled
    // as it leaves, under an id of its own: sent as it first left, it would undo what went behind it
    // meanwhile on a slow link (the charge of the cast it went ahead of, the gold of a newer report).
    const bool reachedNone = !out.repeat && out.request.fillWhenSent;
    QueuedRequest again = reachedNone ? fillAfresh(out.request) : out.request;
    again.blocking = false;
    queue_.push_front(std::move(again));
    return true;
}

bool NetworkClient::paymentOut() const
{
    return std::ranges::any_of(outstanding_, [](const auto& out) { return out->request.paysGold; });
}

bool NetworkClient::anyTimedOut() const
{
    return std::ranges::any_of(outstanding_, [](const auto& out) { return out->timedOut && !out->quiet; });
}

void NetworkClient::showNoConnection(bool closable)
{
    if (popup_.show) return popup_.show(closable);
    if (PopupScript* host = PopupScript::instance()) host->ShowNoConnection(closable);
}

void NetworkClient::hideNoConnection()
{
    if (popup_.hide) return popup_.hide();
    if (PopupScript* host = PopupScript::instance()) host->HideNoConnection();
}

bool NetworkClient::noConnectionShown() const
{
    if (popup_.shown) return popup_.shown();
    PopupScript* host = PopupScript::instance();
    return host && host->noConnectionShown();
}

void NetworkClient::resetForTests()
{
    owner_.reset();
    queue_.clear();
    outstanding_.clear();
    connected_ = false;
    blocked_ = false;
    lastChance_ = false;
    wayOutWaits_.clear();
    outageSeen_ = false;
    downloadWait_.reset();
    downloadOut_.reset();
    unsettled_.clear();
    readAgain_ = false;
    popup_ = {};
    // As a new process: only what was saved remembers the ids given out.
    lastId_ = 0;
    lastReportId_ = 0;
    lastAnsweredId_ = 0;
    ++login_;
}
