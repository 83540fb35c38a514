#pragma once
// The one chest-opening window for every chest, whatever its source: the chest shakes and bursts,
// its contents come out as a row of cards, a first tap speeds the show up tenfold and a second
// one (half a second later at least, or any tap once every card is out) closes it.
//
// The contents are applied exactly once: when the window closes, or earlier when the game goes to
// the background or quits (before its last report) or another chest is opened over it. A scene
// that starts over without going away leaves their gold to the next start, and so does a game
// killed meanwhile: the gold of a chest the window has taken waits in the save till it is counted.

#include "Behaviour.h"
#include "OfflineBonusesData.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
}

class OpenChestWindow : public engine::Behaviour, public OneInstance<OpenChestWindow>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* tapArea MEMBER tapArea REQUIRED)
    Q_PROPERTY(QString chestArt READ chestArt NOTIFY changed)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(int shownCards READ shownCards NOTIFY changed)
    Q_PROPERTY(bool burst READ burst NOTIFY changed)
    Q_PROPERTY(double shake READ shake NOTIFY changed)
    Q_PROPERTY(bool animationFinished READ animationFinished NOTIFY changed)

public:
    // Known from the start: a chest may have to open before the window was ever shown.
    explicit OpenChestWindow(QObject* parent = nullptr);

    using Contents = std::shared_ptr<OfflineBonusesData::Chest>;
    // Closes every popup, shows the window and starts the show; `onClose` runs after the contents
    // were applied. `goldPaid`: the service paid the chest's gold too (a journey's), and a state
    // report since may have told it the gold without it; a game killed meanwhile does not add it.
    void Show(Contents chest, std::function<void()> onClose = {}, bool goldPaid = false);
    // Shows the chest after `delay` seconds. Until then it waits, and is applied with the chest on
    // show should the game go away first (then it is shown all the same, and not applied again).
    void ShowAfter(Contents chest, std::function<void()> onClose, double delay, bool goldPaid = false);
    // Shows the chest once no popup is open, no other chest is on show and no report holds the
    // fight, so that it takes nothing from under the player's finger. Until then it waits as one
    // shown after a delay does.
    void ShowWhenFree(Contents chest);
    // Applies the contents of the chest on show, if they are not applied yet.
    void ApplyPending();
    // For a scene that starts over without going away: the chests not yet counted are counted by
    // the next start, whose account download brings what the service paid, and which then adds
    // their gold.
    void KeepGoldForNextStart();
    // Adds the gold kept so, once the account download is in and before the welcome back: an
    // eclipse run that the start-over cut short, finished there, takes that gold with the rest.
    // It stays owed until a state report made after it is answered, or a later download shows one:
    // a game killed before that adds it again at its next start, and never after.
    static void PayKeptGold();
    // A chest the service paid in full, its gold too, that the game counts only once it is shown (a
    // journey's, while its view stands or it waits for the window): the reports sent meanwhile tell the
    // service the gold without it. Held till `ReleasePaidGold` of that chest or till the window counts or
    // keeps it, its gold is added by a start after a kill once the download shows a report made after request
    // `after` (every later one was filled without it). Each chest has a hold of its own.
    static void HoldPaidGold(const OfflineBonusesData::Chest& chest, std::uint64_t after);
    static void ReleasePaidGold(const OfflineBonusesData::Chest& chest);
    void Close();

    // What one card shows: a picture, its tint, the value text and the item's name.
    static QVariantMap cardOf(const OfflineBonusesData::ILootItem& item);
    // The value text of a card: empty for 0, "x" and the amount for relics, crystals, rerolls and
    // runes, the amount alone otherwise.
    static QString valueText(double value, const std::string& name);
    // Adds the contents to the balances, relics and runes; crystals add nothing.
    static void Apply(const OfflineBonusesData::Chest& chest);

    QString chestArt() const { return chestArt_; }
    QString rarity() const { return rarity_; }
    QVariantList cards() const { return cards_; }
    int shownCards() const { return shownCards_; }
    bool burst() const { return burst_; }
    double shake() const { return shake_; }
    bool animationFinished() const { return animationFinished_; }
    // Whether a chest shown after a delay is still to come up: the loot flown before it is in sight.
    bool showsLater() const { return shownLater_ > 0; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Routine Present();
    engine::Routine ShowLater(Contents chest, std::function<void()> onClose, double delay, bool goldPaid);
    // Shows the chests that wait for the screen to be free, one after another.
    engine::Routine ShowWhenFreeLater();
    void OnTap();
    // The gold of a chest the window takes waits in the save for the next start till the chest is
    // counted: a game killed first adds it there, as after a start over. `forget` lets go of a
    // chest counted while it waited, as it comes on show.
    void keep(const Contents& chest);
    void count(const Contents& chest);
    void forget(const Contents& chest);
    // The fighters' sounds are silent while a chest shows; those still there sound again after.
    void muteField();
    void unmuteField();
    static void savePaidGold();

    engine::Pressable* tapArea = nullptr;
    Contents chest_;
    bool applied_ = true;
    std::function<void()> onClose_;
    QString chestArt_;
    QString rarity_;
    QVariantList cards_;
    int shownCards_ = 0;
    bool burst_ = false;
    double shake_ = 0;
    bool animationFinished_ = false;
    int shownLater_ = 0;
    int numberOfClicks_ = 0;
    double elapsedTime_ = 0;
    double speed_ = 1;
    std::vector<QPointer<engine::AudioSource>> audioSources_;
    std::vector<Contents> waiting_;
    // The chests whose gold `keep` put in the save, and those whose gold it leaves out, the service
    // having paid it.
    std::vector<const OfflineBonusesData::Chest*> kept_;
    std::vector<const OfflineBonusesData::Chest*> goldPaid_;
    // Chests to show once the screen is free, in their order; also among `waiting_` until applied.
    std::vector<Contents> whenFree_;
};
