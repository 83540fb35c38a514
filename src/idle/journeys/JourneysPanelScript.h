#pragma once
// The journeys panel of the Buffs tab: the five slots, six journeys on offer (the first expanded
// with its seats, requirements and rewards), the bulk completion of short journeys, and the slot
// view where a journey is sped up and collected. The journeys themselves live in JourneyBook, so
// they run on while the panel is hidden.

#include "Behaviour.h"
#include "Journey.h"
#include "JourneyBook.h"
#include "Lifetime.h"
#include "Pressable.h"

#include <QtCore/QPointer>
#include <QtQml/QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <functional>
#include <optional>
#include <vector>

class JourneysPanelScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> slotButtons READ slotButtonList)
    Q_PROPERTY(QQuickItem* journeysList MEMBER journeysList REQUIRED)
    Q_PROPERTY(engine::Pressable* bulkButton MEMBER bulkButton REQUIRED)
    Q_PROPERTY(QQuickItem* slotView MEMBER slotView REQUIRED)

public:
    static constexpr int listedJourneys = 6;
    // A journey's chest opens this long after its view has gone.
    static constexpr double chestDelay = 2.0;

    explicit JourneysPanelScript(QObject* parent = nullptr) : Behaviour(parent) {}
    QQmlListProperty<QQuickItem> slotButtonList() { return {this, &slotButtons}; }

    void createJourneysList();
    void onDetailsClick(int i);
    void updateJourneyView();
    void onJourneyActionBtnClick();
    // The requirements popup of the expanded journey; `missing` when no free heroes will do.
    void showRequirements(bool missing);
    void onSeatClick(int seat);
    void onSlotClick(int i);
    void onBulkClick();

    // The journeys lesson. The first journey on offer with its seats emptied; its action button,
    // which picks the party and then launches; the launch, told whether the journey went; the
    // collect of the lesson's journey, sped up first while it is away, which shows what it paid.
    QQuickItem* TutorialResetFirstJourney();
    QQuickItem* TutorialFirstJourneyAction() const;
    void TutorialLaunch(std::function<void(bool)> done);
    void TutorialCollect(std::function<void(bool)> done);
    // The lesson closes the view as a player's collect does: what it listed flies to the counters,
    // in sight, and a chest the journey brought opens after it, for the lesson to wait on.
    void TutorialCloseView() { closeSlotView(); }
    // The slot view laid closer, its button higher, for the lesson's words below the hand on it.
    void TutorialLayViewCloser() { slotView->setProperty("closer", true); }
    // Closing every popup takes the slot view with it, a claim under way or not (its answer still
    // lands on the slot); returns whether the view was open.
    bool CloseStateView();
    bool slotViewShown() const { return slotView && slotView->property("active").toBool(); }
    QQuickItem* slotButton(int i) const
    {
        return i >= 0 && i < slotButtons.size() ? slotButtons[i] : nullptr;
    }
    // The lesson's launch: no gold is asked.
    static constexpr int tutorialLaunchStage = 45;

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void clearList();
    // The list of `offer`, with `open` expanded where it is still offered, its seats kept but for
    // heroes who have left on a journey since; the first journey expanded otherwise.
    void showList(std::vector<Journey> offer, const Journey* open = nullptr);
    // The list as it stands once a start or a payment has settled, this panel's or not.
    void refreshList();
    // Whether a start of this panel or one in the queue is under way, and the buttons that show it.
    bool waiting() const;
    void showWaiting();
    // The bulk button, shown while enough short journeys are left, and waiting with the rest.
    void showBulkButton();
    // The expanded entry, or none.
    QQuickItem* openEntry() const;
    QQuickItem* makeEntry(int position, bool expanded);
    void fillEntry(QQuickItem* entry, const Journey& j, bool expanded);
    void showSlots();
    // The price of the slot for sale next, 0 until the shop's prices have come.
    static int saleSlotPrice();
    void launch(Journey& j, std::function<void(bool)> report = {});
    // `asked` is the last request id given out as the start was asked.
    static void started(QPointer<JourneysPanelScript> self, Journey sent,
                        const OfflineBonusesData::JourneySlotRewards& rewards, bool tutorial,
                        std::uint64_t asked);
    void claimAndShow(int slotId, std::function<void(bool)> done);
    void lockLaunch(bool locked);
    // The slot view: a running or finished journey of a slot, or a short one just completed.
    void openSlotView(int slotId);
    // The service paid the rewards by the request after `asked`; its chest's gold is the game's to
    // tell it, once the view lets the chest go.
    void openShortView(Journey j, OfflineBonusesData::JourneySlotRewards rewards, std::uint64_t asked);
    void showSlotView();
    void onSlotViewAction();
    void closeSlotView(double delay = chestDelay);
    // A short journey's view let go unseen: what it listed is the player's all the same, unshown.
    void settleShortView();
    void collect(JourneySlot& slot);
    // A notice of the popup host, by its labels.
    static void toast(const char* title, const char* text = nullptr);

    QList<QQuickItem*> slotButtons;
    QQuickItem* journeysList = nullptr;
    engine::Pressable* bulkButton = nullptr;
    QQuickItem* slotView = nullptr;

    std::vector<Journey> availableJourneys;
    std::vector<QPointer<QQuickItem>> entries;
    int selectedJourneyItem = 0;
    // This panel's launch waits for its answer.
    bool waitStartCallback = false;
    // Whether a journey's start or a gem payment was under way in the queue at the last look.
    bool startUnderWay = false;
    bool claimUnderWay = false;
    // The gems at hand the slots were drawn for: the slot for sale turns red as they fall short.
    int slotsLaidGems_ = -1;
    // The price the slot for sale was drawn with, 0 while the shop's prices have not come.
    int slotsLaidPrice_ = -1;
    // The gems at hand the open slot view's speed-up was drawn for.
    int viewLaidGems_ = -1;
    // The slot whose view is open, or -1; a short journey's view has none and holds its own.
    int selectedSlotId = -1;
    std::optional<Journey> shortJourney;
    std::optional<OfflineBonusesData::JourneySlotRewards> tmpRewards;
    engine::Lifetime bookListener_;
};
