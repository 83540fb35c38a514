#pragma once
// The game's one way to its service: device login, the account download and, one operation per
// event, everything the player does that the service must confirm. Answers come back on a later
// frame; every operation takes a success and a failure callback, the failure with an error text.

#include "LootItem.h"
#include "RequestAttributes.h"
#include "ServiceClient.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NetworkHelper
{
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;

    // Whether the service's client reports itself available.
    static bool available();
    // Logged in: set by a successful login, cleared by a login error and by Disconnect.
    static bool connected();

    // Durable anonymous device login. Nothing happens while the client is unavailable. A new
    // account wipes the preferences and calls neither callback: the next attempt is the one that
    // loads.
    static void Connect(Success onSuccess, Failure onFailed);
    // Downloads the account and applies it to the shared state; "Not connected" at once when
    // not logged in.
    static void GetAccountDetails(Success onSuccess, Failure onFailed);
    static void Reconnect();
    static void Disconnect();

    using AnswerCallback = std::function<void(const platform::ServiceAnswer&)>;
    // What a success wrapper decodes: the call to make with the decoded values. Decoding throws for
    // a malformed answer, which then ends in the failure callback.
    using Decode = std::function<std::function<void()>(const platform::ServiceAnswer&)>;

    struct EventCall
    {
        explicit EventCall(std::string_view eventKey) : key(eventKey) {}
        std::string_view key;
        RequestAttributes attributes;
        Decode decode;
        Failure onFailed;
        // Blocking and retry for the events that do so only sometimes.
        bool asked = false;
        bool atHead = false;
        // Sends the event again after a failure, for the events that retry.
        std::function<void()> again;
    };
    // The one mechanism behind every event operation: the options of the event's row, the
    // connection test (not connected ends in the failure callback on a later frame), the logged
    // and retried failures, the decoding, and the state report after some successes.
    static void queueEvent(EventCall call);

    // State report: gold, stage, wave and the heroes, filled when it leaves the queue.
    static void Ping(AnswerCallback onSuccess = nullptr, Failure onFailed = nullptr);
    // The game leaves the foreground or quits: what waits is delivered at once, in order, and then
    // the state report.
    static void LastPing(AnswerCallback onSuccess = nullptr);
    // Queued even before the first login, and sent once there is one.
    static void NotifyError(const std::string& message, const std::string& stackTrace);
    // What the state report carries; set by the game scene, which knows the heroes on the field.
    using ReportFiller = std::function<std::optional<platform::Record>()>;
    static void setReportFiller(ReportFiller filler);
    static std::optional<platform::Record> fillReport();

    static void GemsDecrease(int amount, Success onSuccess, Failure onFailed);
    // Blocking when someone waits for it (a success callback); tried again at the head until it
    // gets through.
    static void ChestGetSlots(Success onSuccess, bool retry = false);
    // The chest slots of the latest answer.
    static const std::vector<platform::Record>& chestSlots() { return chestSlots_; }

    // Stage loot: the table of the current stage, that of a loot goblin just killed, and the merge
    // of one kind of it once dropped.
    static void GetEnemyStageLoot(bool retry = false);
    static void GetGoblinLoot();
    static void MergeEnemyDropLoot(const std::string& loot, bool fromGoblin, bool retry = false);
    struct StageLoot
    {
        std::optional<LootItem> mana, dust, gems, crystals, relics;
        std::optional<platform::Record> ad;
        std::optional<std::vector<LootItem>> runes, chests;
    };
    static StageLoot& enemyStageLoot() { return enemyStageLoot_; }
    static StageLoot& goblinLoot() { return goblinLoot_; }
    // Runes and chests whose merge gave them their ids, for the inventory and the chest list.
    static std::function<void(LootItem)> onRuneMerged;
    static std::function<void(LootItem)> onChestMerged;

    // The stored tutorial stage cases that force a drop, and their attribute; empty when none.
    static std::string_view tutorialLootCase(int tutorialStage, int stage);

private:
    static inline std::vector<platform::Record> chestSlots_;
    static inline StageLoot enemyStageLoot_;
    static inline StageLoot goblinLoot_;
    static inline ReportFiller reportFiller_;
};
