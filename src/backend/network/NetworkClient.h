#pragma once
// The one request queue of the process and its one pump. Requests leave from the head, one every
// half second; a blocking one holds the queue and the battle until its answer, which every answer
// then lets fight again. The pump idles while the game is not logged in, and a disconnect releases
// any hold: what was out goes back to the head under its own id, so the service answers it once,
// but a state report, which the next one stands for, is dropped and its caller told; one directly
// ahead of another request goes again as it was sent, since that request may rely on it, and then
// one filled afresh follows, so the service ends with the state as it is now. Nothing leaves while
// the service is away: what is made meanwhile waits in its order, the battle fighting on, and once it
// is back what it lost goes first. One whose wait runs out while the service is there goes again
// under its id each time, since an outage too short to be seen may have lost its answer; the first
// answer of its sends is its answer. A request sent again that the service itself fails (refusing,
// failing) goes again too, no longer holding the battle, since its first send may have been done:
// only the server's own answer ends it. So does a drop's merge, which the fight has counted already.

#include "Routine.h"
#include "ServiceClient.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct QueuedRequest
{
    std::string key;
    platform::Record attributes = platform::Record::object();
    // Fills the attributes at the moment of sending, so a report shows what is true then; an empty
    // result sends nothing and drops the request.
    std::function<std::optional<platform::Record>()> fillWhenSent;
    // Asked as the request first leaves, ahead of its filling: false lets it go unsent, and whoever
    // made it has been told why (a purchase whose gold has gone since it was queued).
    std::function<bool()> goesWhenSent;
    std::function<void(const platform::ServiceAnswer&)> onSuccess;
    std::function<void(const std::string& error)> onFailed;
    // Called when the queue lets the request go without an answer to come: a report, which the
    // next report stands for, dropped by a disconnect or a resend, or one that found nothing to send.
    // Whoever waits on it is told then: logged in still, a report's caller asks for a fresh one.
    std::function<void()> onDropped;
    // Only reads the account. The service answers an id it has seen with what it answered then:
    // within one start that keeps a read in its place among the requests around it, but a read
    // still on its way when the login is gone would bring back, after the next start's download,
    // the account as it stood before (a chest opened since back in its slot). Such a read asks
    // anew: each time it goes again, under an id of its own, it tells what is true then.
    bool read = false;
    bool askAnew = false;
    // What waits behind relies on what it tells (the report of a recharge ahead of the cast that
    // spends it): failed by the service itself, it goes again at the head, ahead of that request,
    // as a repeat does, but filled anew as it leaves, since the server never had it.
    bool reliedOn = false;
    // What it tells the game has shown and counted already (a drop the fight credited): failed by
    // the service itself, it goes again at the head, as a repeat does, or the next start's download
    // would take it back from the player.
    bool creditedAlready = false;
    // Its answer pays gold that the game counts only later (a journey's chest, held till the chest
    // window counts it): a report filled while it is out tells the service the gold without it, and
    // reaching the service after it would take that gold back.
    bool paysGold = false;
    // The gold price it promises as it leaves (a gold purchase): a report filled while it still
    // waits ahead of it (at a disconnect) reaches the service after it, so tells the gold without it.
    double goldPrice = 0;
    // The service takes that price from the gold the reports told it as the purchase leaves.
    bool goldTakenByService = false;
    // Held in the queue on the way out of the foreground behind a payment still unanswered: it
    // leaves as soon as that answer comes, whatever the pump, and the game waits for it before it
    // quits or starts again (NetworkClient::heldOnTheWayOut).
    bool heldOnTheWayOut = false;
    bool blocking = false;
    int timeoutSeconds = 5;
    // Kept from the first send on, so a request delivered again is recognised.
    std::uint64_t id = 0;
    // How often the service itself failed this request after an earlier send that may have reached
    // it: each time it goes again, up to a limit.
    int failedRepeats = 0;
    // The game scene it was made in (HeldBalances::scene), set as it is queued. Its refusal heard
    // once that scene has gone tells nobody: what the gone scene would open or undo has no place
    // in the new one, whose download shows the account as it is; unless its failure outlives its
    // scene, giving back what lives on the device alone (EventOptions::failureOutlivesScene).
    std::uint64_t scene = 0;
    bool failureOutlivesScene = false;
};

class NetworkClient
{
public:
    static constexpr double pumpSeconds = 0.5;
    // How often a repeat that the service fails goes again before its failure is let through: some
    // two minutes at the pump's pace, longer than the service is ever seen to refuse.
    static constexpr int failedRepeatLimit = 240;
    // The saved preference that keeps the highest request id given out.
    static constexpr const char* lastIdKey = "LastRequestId";

    // The no-connection popup as the queue sees it; the game scene's popup host unless replaced.
    struct NoConnectionView
    {
        // `closable`: after a refusal the connection is fine, so only the player can close it.
        std::function<void(bool closable)> show;
        std::function<void()> hide;
        std::function<bool()> shown;
    };
    void setNoConnectionView(NoConnectionView view) { popup_ = std::move(view); }

    static NetworkClient& instance();

    // The failure text of an answer, empty for a success. A refusal without a code is a failure too.
    static std::string errorText(const platform::ServiceAnswer& answer);

    void AddToQueue(QueuedRequest request);
    void AddToTopOfQueue(QueuedRequest request);

    bool connected() const { return connected_; }
    // The service has answered ids up to `id`: the next id given out lies above it.
    void answeredUpTo(std::uint64_t id);
    // The highest request id given out, by this start or an earlier one: every request made from
    // now on goes under a higher one.
    std::uint64_t lastIdGivenOut() const;
    // The id of the request whose answer is being handed to its caller; 0 outside that. Reports
    // above it were filled after the service did what it asked.
    std::uint64_t answeringId() const { return answering_; }
    // Logged in: the pump starts its work (started once for the process).
    void setConnected();
    // The login is gone: answers of what was out are no longer awaited, the hold is released and
    // those requests wait at the head again; state reports, out or waiting, are dropped as stale
    // (but those directly ahead of another request, which go again as they were sent, or as they
    // are filled now when they never left, followed by one filled afresh).
    void disconnect();
    // The service is reachable again after an outage: requests whose answer never came go out
    // again at the head, each under its own id (state reports as at a disconnect), and a hold they
    // kept is released.
    void resendLost();

    // Sends every waiting request now, in order, without the pump's pause and without waiting for
    // holds, then `last` (when given). Used when the game leaves the foreground. What an outage lost
    // goes first; while a request that pays gold is out, the first report still waiting, what stands
    // behind it and `last` wait for its answer in the queue instead, since the reports would tell the
    // service the gold without it, and they leave as soon as it comes.
    void deliverAllNow(std::optional<QueuedRequest> last = std::nullopt);
    // The same before the account download, which must show what those requests did: a repeat that
    // the service fails here is not sent again, since the download tells what the account holds.
    // `download` then asks for it once every request out by now is answered or let go, so that the
    // download is the last word: an answer heard after it would count again what it already shows
    // (a price taken a second time from the gems it holds). With nothing out it asks at once; asked
    // again while it waits, only the latest `download` is kept.
    void deliverBeforeDownload(std::function<void()> download = {});
    // The longest the download waits for what went before it with none of it answered and the
    // service there: a request sent again after its answer outlasted its wait on a slow link is
    // heard well within it, and one never answered no longer keeps the game from its start.
    static constexpr double downloadWaitSeconds = 20;
    // The account download is asked with the callback this returns: from now until an answer to a
    // download of this login is heard, or the login goes, nothing leaves the queue. The answer is the
    // account as it stood when asked, and a link may hand over newer answers ahead of an older one
    // (a slow one that clears): a request the service did after the download, heard before it,
    // would be taken back by it.
    platform::ServiceClient::Callback holdUntilDownloadHeard(platform::ServiceClient::Callback onAnswer);
    // Whether the account must be read again, once: a request that the download went ahead without
    // (its wait having run out) was answered since. The service may have done it before the download
    // read the account, or after: only a download asked after its answer tells, so its success
    // applies nothing of its own. True once for each such answer heard; asking clears it, and so
    // does the next download asked, which comes after that answer.
    bool takeReadAgain() { return std::exchange(readAgain_, false); }

    // Whether a failure being handled may send its request again: not while disconnected, nor for
    // the requests sent all at once on the way out.
    bool mayRetry() const { return connected_ && !lastChance_; }

    // Whether something the way out held behind a journey's start or claim still waits: the last
    // report among it, which leaves once the start or claim is answered. A game that quits or
    // starts again meanwhile loses the play that report tells.
    bool heldOnTheWayOut() const;
    // For a quit or a start again to wait on: true once nothing held so waits, or once
    // heldOnTheWayOutSeconds have passed since it was made. While it lives, the hold stays.
    std::function<bool()> heldLeftOrLate();
    // The longest a quit or a start again waits for it: a start or claim sent again at the end of
    // its wait is answered well within it on a slow link.
    static constexpr double heldOnTheWayOutSeconds = 10;
    // The player is back in the game before that answer: what the way out held goes as any request
    // does once it comes, through the pump, a blocking one holding the queue, tried again and noticed
    // when its wait runs out, and not all at once as a last chance. Not while a quit or a start
    // again still waits for it (heldLeftOrLate): it would go at once, and the play the last report
    // tells would be lost.
    void backInTheGame();

    bool blocked() const { return blocked_; }
    std::size_t waiting() const { return queue_.size(); }
    std::size_t out() const { return outstanding_.size(); }
    // Nothing waiting and nothing out.
    bool idle() const { return queue_.empty() && outstanding_.empty(); }
    const std::deque<QueuedRequest>& queue() const { return queue_; }
    // Whether some request sent and not yet answered is one that `matches` picks (or, while a
    // waiting report is filled in its place, one waiting ahead of it, which leaves first).
    bool anyOut(const std::function<bool(const QueuedRequest&)>& matches) const;

    // While a waiting report is filled in its place: the gold prices of the purchases never sent that
    // wait ahead of it, which leave first.
    // Of them, what the service takes from the gold the reports told it.
    struct GoldAhead
    {
        double price = 0;
        double takenByService = 0;
    };
    GoldAhead goldAheadOfFilling() const;

    // Forgets everything; for tests.
    void resetForTests();

private:
    struct Outstanding;

    NetworkClient() = default;
    void ensurePump();
    engine::Routine pump();
    void sendNext();
    void send(QueuedRequest request, bool lastChance);
    // Whether a request asked as it leaves goes; one whose asking fails does not.
    static bool goesNow(const QueuedRequest& request);
    void deliverAll(std::optional<QueuedRequest> last, bool downloadFollows);
    void onAnswer(const std::shared_ptr<Outstanding>& out, const platform::ServiceAnswer& answer);
    void onTimeout(const std::shared_ptr<Outstanding>& out);
    // Answers the state reports older than the report `id` that outlasted their wait with its answer.
    void answerOlderReports(std::uint64_t id, const platform::ServiceAnswer& answer);
    // Sends a request whose wait ran out again, under its id, and waits for it anew.
    void sendAgainUnanswered(const std::shared_ptr<Outstanding>& out);
    // A repeat that the service failed, not the server: whether it went to the head again.
    bool repeatAfterServiceFailure(Outstanding& out, const platform::ServiceAnswer& answer);
    // Puts lost requests back at the head in their order; reports but those directly ahead of
    // another request are dropped.
    void putBack(std::vector<QueuedRequest> lost);
    // Fills, as they stand now, the waiting reports that a disconnect sends again as they were.
    void fillWaitingReports();
    // A report to be filled again when it leaves, under an id of its own.
    static QueuedRequest fillAfresh(QueuedRequest report);
    static void tellDropped(std::vector<QueuedRequest> dropped);
    // Takes out every outstanding request that `lost` picks and sends them again, in their order.
    void resendWhere(const std::function<bool(const Outstanding&)>& lost);
    std::uint64_t mintId();
    // Whether the download waits for the request of this id, which keeps its id when sent again.
    bool awaitedByDownload(std::uint64_t id) const;
    // How many of the requests it waits for are out or waiting to go again.
    std::size_t awaitedByDownloadLeft() const;
    engine::Routine askDownloadWhenSettled();

    // Whether a request still out has outlasted its wait, which keeps the notice up.
    bool anyTimedOut() const;
    // Whether a request whose answer pays gold the game counts later is out: no report may leave
    // ahead of its answer, filled without that gold.
    bool paymentOut() const;
    // Sends what the way out held, in order, once no payment it waits for is out.
    void sendHeldOnTheWayOut();
    void showNoConnection(bool closable);
    void hideNoConnection();
    bool noConnectionShown() const;

    NoConnectionView popup_;
    std::unique_ptr<engine::RoutineOwner> owner_;
    std::deque<QueuedRequest> queue_;
    std::vector<std::shared_ptr<Outstanding>> outstanding_;
    bool connected_ = false;
    bool blocked_ = false;
    bool lastChance_ = false;
    // One for each wait made by heldLeftOrLate that still lives.
    std::vector<std::weak_ptr<const bool>> wayOutWaits_;
    // The pump found the service away: once it is back, what was out goes again first.
    bool outageSeen_ = false;
    // While a waiting report is filled in its place, what waits ahead of it, which counts as out.
    const std::vector<QueuedRequest>* aheadOfFilling_ = nullptr;
    // The account download of this login, held back until the requests sent before it are heard.
    struct DownloadWait
    {
        std::vector<std::uint64_t> ids;
        std::function<void()> download;
        engine::RoutineOwner::Id routine = 0;
    };
    std::optional<DownloadWait> downloadWait_;
    // The login whose account download is on its way, none when it has been heard.
    std::optional<std::uint64_t> downloadOut_;
    // The requests that the download of this login went ahead without, still unanswered then.
    std::vector<std::uint64_t> unsettled_;
    bool readAgain_ = false;
    std::uint64_t login_ = 0;
    std::uint64_t lastId_ = 0;
    std::uint64_t answering_ = 0;
    // The id of the newest state report sent.
    std::uint64_t lastReportId_ = 0;
    // The highest id of a request the server itself has answered (a refusal too).
    std::uint64_t lastAnsweredId_ = 0;
};
