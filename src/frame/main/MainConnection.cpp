// The connection of Main: checked every second while the game runs, retried once a second for a
// while before the game starts again (as it does when the account must be read again), the notice
// over a wait that hangs, and the state report's rhythm.

#include "Main.h"

#include "AppServices.h"
#include "GameServices.h"
#include "GlobalScriptReferences.h"
#include "InGameTutorial.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "PopupScript.h"

namespace {

// The reconnect loop tries once a second, this many times, before it restarts the game.
constexpr int reconnectAttempts = 20;
constexpr double reconnectSeconds = 1.0;
// How long a wait may hang before the no-connection notice covers it.
constexpr double notRespondingSeconds = 0.75;
// The state report goes out this long after the start, then at the steady rhythm.
constexpr double firstPingSeconds = 3.0;
constexpr double pingSeconds = 20.0;

bool reachable()
{
    return GameServices::app().reachability() != platform::Reachability::None;
}

PopupScript* scenePopups()
{
    return GlobalScriptReferences::Instance ? GlobalScriptReferences::Instance->popupScript : nullptr;
}

} // namespace

bool Main::connectionFine()
{
    return NetworkHelper::connected() && NetworkHelper::available() && reachable();
}

void Main::OnTick(int)
{
    if (!running) return;
    // A purchase from before the last start was answered after that start's download: the game
    // starts again, and the next download, asked after that answer, tells what the account holds.
    if (NetworkClient::instance().takeReadAgain()) return Restart();
    if (!connectionFine()) TryToFixConnection();
}

void Main::TryToFixConnection(std::function<void()> onReconnect)
{
    if (reconnect) return;
    reconnect = true;
    popupScript->ShowNoConnection();
    start(Reconnect(std::move(onReconnect)), "Reconnect");
}

engine::Routine Main::Reconnect(std::function<void()> onReconnect)
{
    for (int attempts = 0;;) {
        NetworkHelper::Reconnect();
        co_await engine::RealSeconds{reconnectSeconds};
        if (connectionFine()) {
            NetworkClient::instance().resendLost();
            popupScript->HideNoConnection();
            reconnect = false;
            if (onReconnect) onReconnect();
            co_return;
        }
        if (++attempts >= reconnectAttempts) {
            reconnect = false;
            Restart();
            co_return;
        }
    }
}

void Main::StartCountdownToNotResponding()
{
    stop("NotResponding");
    start(CountdownToNotResponding(), "NotResponding");
}

void Main::StopCountdownToNotResponding()
{
    stop("NotResponding");
    if (PopupScript* popups = scenePopups()) popups->HideNoConnection();
}

engine::Routine Main::CountdownToNotResponding()
{
    co_await engine::RealSeconds{notRespondingSeconds};
    if (PopupScript* popups = scenePopups()) popups->ShowNoConnection();
}

engine::Routine Main::PingTimer()
{
    co_await engine::Seconds{firstPingSeconds};
    for (;;) {
        if (!InGameTutorial::initialTutorial) NetworkHelper::Ping();
        co_await engine::Seconds{pingSeconds};
    }
}
