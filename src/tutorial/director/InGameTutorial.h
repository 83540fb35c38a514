#pragma once
// The tutorial director: leads a new player through the opening battle and each feature's first
// use. It owns what every lesson shows (the guide, the dark overlay, the speech bubble, the
// pointer and the overlay button over the control a step asks for), turns the rest of the
// interface deaf while a step wants one touch only, routes the player's touches to the step that
// waits for them, and offers the entry points by which other features report what the player did.
//
// The battle asks it whether the opening part runs, which changes the rules of the fight.

#include "BaseSingleton.h"
#include "HintPositions.h"
#include "Input.h"
#include "Pressable.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class TutorialTier;
class HeroesSelectionScript;
class HintBubble;
class OpenChestWindow;
class RewardsChestsWindow;
class MiniExplanationPopup;
class PopupScript;
Q_MOC_INCLUDE("HintBubble.h")
Q_MOC_INCLUDE("OpenChestWindow.h")
Q_MOC_INCLUDE("RewardsChestsWindow.h")
Q_MOC_INCLUDE("MiniExplanationPopup.h")
Q_MOC_INCLUDE("PopupScript.h")

namespace tutorialSpeech {

// What the speech keeps off, in its layer's terms: the hand and the control it points at, what
// the step speaks of, the figure or place lit up, the world map's name plates, and what the
// step keeps in sight or keeps the speech off besides.
struct KeepsOff
{
    QRectF hand;
    QRectF target;
    // The hand with its control; empty while it points at nothing.
    QRectF pointed;
    QRectF spoken;
    std::vector<QRectF> spokenParts;
    QRectF lit;
    std::vector<QRectF> signs;
    std::vector<QRectF> kept;
    // What the step tells the speech alone to keep off: the banner that names its speaker, which
    // rises above its edge, keeps off it too.
    std::vector<QRectF> speechKept;
};

} // namespace tutorialSpeech

class InGameTutorial : public SINGLETON_BASE(InGameTutorial)
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* darkBackground MEMBER darkBackground REQUIRED)
    // The guide: it takes "pose" (the template number) and "facingLeft".
    Q_PROPERTY(QQuickItem* merlin MEMBER merlin REQUIRED)
    Q_PROPERTY(QQuickItem* merlinPosLeft MEMBER merlinPosLeft REQUIRED)
    Q_PROPERTY(QQuickItem* merlinPosRight MEMBER merlinPosRight REQUIRED)
    Q_PROPERTY(QQuickItem* merlinPosLeftBottom MEMBER merlinPosLeftBottom REQUIRED)
    Q_PROPERTY(QQuickItem* merlinPosRightBottom MEMBER merlinPosRightBottom REQUIRED)
    // His place under the top panel, over a screen's first row, for a step whose every place on
    // the ground would hide what it shows.
    Q_PROPERTY(QQuickItem* merlinPosTop MEMBER merlinPosTop REQUIRED)
    // His places on the navigation bar, for a step that needs neither the bar nor what stands
    // above it, where every place above the bar would hide what the step shows.
    Q_PROPERTY(QQuickItem* merlinPosLeftBar MEMBER merlinPosLeftBar REQUIRED)
    Q_PROPERTY(QQuickItem* merlinPosRightBar MEMBER merlinPosRightBar REQUIRED)
    // A place of his own, moved to wherever the screen leaves room for him, where none of the
    // places above is clear: off every word, picture and control that it shows.
    Q_PROPERTY(QQuickItem* merlinPosFree MEMBER merlinPosFree REQUIRED)
    Q_PROPERTY(MiniExplanationPopup* hintPopup MEMBER hintPopup REQUIRED)
    Q_PROPERTY(HintBubble* hintBubble MEMBER hintBubble REQUIRED)
    // The three parts of the interface that DisableUI makes deaf.
    Q_PROPERTY(QQuickItem* uiRaycasterNavContent MEMBER uiRaycasterNavContent REQUIRED)
    Q_PROPERTY(QVariantList uiRaycasterMainUI MEMBER uiRaycasterMainUI REQUIRED)
    Q_PROPERTY(QQuickItem* popupRaycaster MEMBER popupRaycaster REQUIRED)
    Q_PROPERTY(PopupScript* popupScript MEMBER popupScript REQUIRED)
    // The hand that points at a step's control, and the button laid over that control.
    Q_PROPERTY(QQuickItem* pointer MEMBER pointer REQUIRED)
    Q_PROPERTY(engine::Pressable* overlayButton MEMBER overlayButton REQUIRED)
    // Where the reward popup is made.
    Q_PROPERTY(QQuickItem* popupHost MEMBER popupHost REQUIRED)
    // The opening battle's own pieces: the large tap and hold signs (the finger is the pointer),
    // the row of six skill buttons, the ring that picks out one figure, the black of the camera's
    // fade, the name entry and the world map with its close button and its button on the screen.
    Q_PROPERTY(QQuickItem* tapHint MEMBER tapHint REQUIRED)
    Q_PROPERTY(QQuickItem* holdHint MEMBER holdHint REQUIRED)
    Q_PROPERTY(QQuickItem* skillRow MEMBER skillRow REQUIRED)
    Q_PROPERTY(QQuickItem* highlight MEMBER highlight REQUIRED)
    Q_PROPERTY(QQuickItem* fade MEMBER fade REQUIRED)
    Q_PROPERTY(QQuickItem* namePopup MEMBER namePopup REQUIRED)
    Q_PROPERTY(QQuickItem* worldMap MEMBER worldMap REQUIRED)
    Q_PROPERTY(QQuickItem* worldMapButton MEMBER worldMapButton REQUIRED)
    // The question of how much help is wanted, which the director only hides.
    Q_PROPERTY(QQuickItem* selectTutorialTierPopup MEMBER selectTutorialTierPopup REQUIRED)
    // The parts of the game scene the opening hides until the real game begins.
    Q_PROPERTY(QVariantList mainScreenUI MEMBER mainScreenUI REQUIRED)
    Q_PROPERTY(QQuickItem* navigationBar MEMBER navigationBar REQUIRED)
    Q_PROPERTY(QQuickItem* skillsPanel MEMBER skillsPanel REQUIRED)
    // The chest lesson's windows.
    Q_PROPERTY(RewardsChestsWindow* chestsWindow MEMBER chestsWindow REQUIRED)
    Q_PROPERTY(OpenChestWindow* openChestWindow MEMBER openChestWindow REQUIRED)
    // The hero screen's masks and the marker of a new star: each takes "around", the rectangle of
    // the controls it is about.
    Q_PROPERTY(QQuickItem* runesDarkBackgrounds MEMBER runesDarkBackgrounds REQUIRED)
    Q_PROPERTY(QQuickItem* heroRaycastMask MEMBER heroRaycastMask REQUIRED)
    Q_PROPERTY(QQuickItem* rankUpAreaMask MEMBER rankUpAreaMask REQUIRED)
    Q_PROPERTY(QQuickItem* heroTwoStars MEMBER heroTwoStars REQUIRED)
    Q_PROPERTY(QQuickItem* perksMask MEMBER perksMask REQUIRED)
    // The eclipse lesson's swap: the field lies dark and deaf round the heroes who can swap.
    Q_PROPERTY(QQuickItem* heroSwapMask MEMBER heroSwapMask REQUIRED)
    // The eclipse lesson's tab of the profile: dark round it while he speaks of it.
    Q_PROPERTY(QQuickItem* eclipseMask MEMBER eclipseMask REQUIRED)
    // The hero lesson's showcase: dark round the hero in front.
    Q_PROPERTY(QQuickItem* showcaseMask MEMBER showcaseMask REQUIRED)
    // The world map's lessons: dark round what the ring marks.
    Q_PROPERTY(QQuickItem* mapMask MEMBER mapMask REQUIRED)
    // The skill row: the lit button (-1 none), and whether the hand shows the drag.
    Q_PROPERTY(int skillLit READ skillLit NOTIFY skillRowChanged)
    Q_PROPERTY(bool skillDrag READ skillDrag NOTIFY skillRowChanged)
    // The swipe the hand shows on the hero showcase: 1 a finger drawn to the left, -1 to the
    // right, 0 none.
    Q_PROPERTY(int swipe READ swipe NOTIFY skillRowChanged)
    // A drag the hand shows from where it points to another control, in its own units; none is 0.
    Q_PROPERTY(QPointF dragBy READ dragBy NOTIFY skillRowChanged)
    // Whether the hand shows a finger held down on what it points at.
    Q_PROPERTY(bool held READ held NOTIFY skillRowChanged)

public:
    explicit InGameTutorial(QObject* parent = nullptr) : SINGLETON_BASE(InGameTutorial)(parent) {}

    // Whether the lesson's words lay over a point of `layer` in the frame last drawn, the one the
    // player pressed on: a finger there means them, though a tap on them has just moved them on.
    bool wordsOver(const QQuickItem* layer, QPointF point) const;

    // How long a hint shown with its delay keeps touches from moving the step on.
    static constexpr double hintTouchDelay = 0.6;
    // The guide templates: 0 standing, 1 pointing, 2 casting.
    static constexpr int merlinTemplates = 3;
    static constexpr const char* rewardPopupTemplate = "TutorialCompletionPopup";

    // Both chests of the chest lesson still wait in the first two slots, neither unlocking, the
    // first the lesson's own, which the service unlocks for nothing.
    static bool tutorialChestsWaiting();

    // The report of the time away or an eclipse's claim is up: each is the one way on from where
    // the game stands, so no lesson begins over it to make it deaf or put it away. The report's
    // collect and the fight after the claim set the stage again.
    static bool lessonHeldBack();
    // Each begins its lesson; the battle-stage setter calls them when a lesson is due.
    static void StartChestTutorial();
    static void StartNewHeroTutorial();
    // The third hero slot was filled before the lesson came: it is passed over.
    static void SkipNewHeroTutorial();
    static void StartJourneysTutorial();
    static void StartRankUpTutorial();
    static void StartEclipseTutorial();
    static void StartPerksTutorial();
    static void StartFinalBattleHint();
    // The runes lesson, once a boss has paid the first rune.
    static void StartRunesTutorial();
    // World-map lesson 0 to 8.
    static void StartWorldMapHint(int number);
    // The eclipse lesson's swap is done: its last hint follows.
    static void ShowHeroSwapFinalHint();
    // The eclipse lesson: its screen opened, its run began, a claim came at its end.
    static void OpenEclipseScreen();
    static void BeginEclipse();
    static void ShowEndEclipseHint();
    // The perks lesson's perk took its point.
    static void PerkUpdate();
    // The items lesson, which nothing starts while the items are being made: it passes itself by.
    static void StartItemsTutorial();
    // Opens the profile on its first tab, the eclipse's.
    void OnClickProfileButton();

    // The runes lesson's reports: the rune is in its slot, an upgrade came back, the rank-up went
    // out, failed or came back, the identify failed or succeeded.
    static void OnApplyRune();
    // The lesson's dark lifts while the rune is carried, so the rune under the finger shows, and
    // falls again when it is let go.
    static void RuneLifted();
    static void RuneLanded();
    static void RuneUpgraded(bool success);
    static void ShowRuneRankup();
    static void RuneRankUpSent();
    static void RuneRankUpFailed();
    static void ShowRuneIdentify();
    static void RuneIdentifyFailed();
    static void FinishRunesTutorial();
    // The rank-up lesson's reports: the hero's rank-up view opened, the rank-up succeeded or failed.
    static void GoToRankUpScreen();
    static void AfterHeroRankup();
    static void HeroRankUpFailed();

    // The guide, its speech and the overlay; the rate popup and the exit question use them too.
    void ShowMerlin(bool isLeft, int number, bool topLayer = false, bool bottom = false);
    void HideMerlin();
    void ShowHint(int number, bool withDelay = true);
    void ShowHint();
    void HideHint();
    bool merlinActive() const { return merlinShown_; }
    // The dark overlay on its own, for a popup that must not lie in the dark.
    bool overlayShown() const;
    void setOverlayShown(bool shown);

    // Makes the interface deaf but for the tutorial's own overlay, and the exit and no-connection
    // popups; EnableUI makes it hear again.
    void DisableUI();
    void EnableUI();
    bool uiDisabled() const { return uiDisabled_; }

    // Shows the hand over a control of the interface and lays the overlay button on it; both
    // follow the control wherever the layout puts it. None hides them.
    void PointAt(QQuickItem* target, bool withButton = true);
    // The same for a control found by its name, also once a screen has made it, or made it anew.
    void PointAtNamed(const QString& name, bool withButton = true);
    QPointF dragBy() const { return dragBy_; }

    // What the speech speaks of, by name, which it moves off as it does off the hand; ShowHint
    // forgets it.
    void SpeakOf(QStringList names);
    // What the guide alone keeps off besides, staff and orb too, where the speech may lie over it;
    // ShowHint forgets it.
    void KeepInSight(QStringList names);
    // What the speech alone keeps off, where the guide may stand over it, and where it stood once it
    // has gone; ShowHint forgets it.
    void KeepSpeechOff(QStringList names);
    // What the guide keeps wholly clear of, no corner of his figure at rest over it, where what a
    // step speaks of may lie a little under his hat or sleeve; ShowHint forgets it.
    void KeepGuideOff(QStringList names);
    // Texts the speech may stand over a side of, by name: each keeps its words to the rest of its
    // box, told through its `speechOverLeft`, `speechOverTop`, `speechOverRight` and
    // `speechOverBottom` (how much of its box the speech takes at that side), and has its whole box
    // back once the speech leaves it; ShowHint gives them back.
    void ShareRoomWith(QStringList names);
    // Shows a mask or a marker round the controls named, following them wherever the layout puts
    // them; Unmark hides it. A mask whose controls are not on the screen lies nowhere. Marking
    // again moves it to what is named now.
    void Mark(QQuickItem* item, QStringList around);
    // The same round the items given, fighters on the field among them.
    void Mark(QQuickItem* item, std::vector<QQuickItem*> around);
    void Unmark(QQuickItem* item);

    // Runs `action` after `seconds` of game time; a newer wait replaces the action of an older one.
    void ActionAfterDelay(double seconds, std::function<void()> action);

    // Opens the tutorial's reward popup, which the end of every lesson leads to.
    void ShowStageCompleteBanner();
    void DestroyRewardPopup();
    Q_INVOKABLE void OnButtonClick(int number = 0);

    // The opening battle. The game scene's start at stage 0 makes its wave here.
    static void CreateEnemies();
    // The terms were accepted; the opening battle waits for it when it asked for them.
    static void OnClickAcceptTerms();
    // An answer to the question of how much help is wanted.
    static void SelectTierLevel(TutorialTier tier);
    // An enemy fell at stage 6.
    static void GoToStage(int stage);
    // The name entry was confirmed with a name that is not blank.
    static void ApplyName(const std::string& name);
    Q_INVOKABLE void OpenWorldMap();
    // A press on the opening's row of skill buttons.
    Q_INVOKABLE void OnSkillButton(int index);
    // The opening party of six, made when the game scene starts at stage 0.
    static void MakeOpeningParty();
    // The two halves of the camera's fade: the old scene is black, and the new one is in sight.
    void BlurReady();
    void BlurDone();
    int skillLit() const { return skillPressable_; }
    int swipe() const { return swipeShown_; }
    // The hero showcase was turned at the hero lesson's swipe step.
    static void HeroSwipeRight();
    static void HeroSwipeLeft();
    bool skillDrag() const { return dragging_; }
    bool held() const { return held_; }

    // Idle watches: after `bigSignAfter` seconds without a touch the large sign shows again, after
    // `fingerAfter` the finger on `target`.
    void StartIdleWatches(QQuickItem* bigSign, QQuickItem* target);
    void StopIdleWatches();

    // The player's name, saved as "HeroName" ("Hero" until one is given) and told to analytics;
    // the opening battle asks for it and the hints read it.
    static std::string playerName();
    static void setPlayerName(const std::string& name);
    // A name as the player reads it: the default stays "Hero" in the save and towards the
    // service, and shows in the player's language until the player names themselves.
    static QString shownName(const std::string& name);
    static QString shownPlayerName() { return shownName(playerName()); }

    // Set while the opening part of the tutorial runs: no leech, no regeneration, scripted hits.
    static inline bool initialTutorial = false;
    // Set while the hero rank-up lesson runs: Merlin's bolts deal nothing.
    static inline bool rankUpHeroTutorial = false;

    bool ignoreTaps = false;
    // Set while a new player's consent waits to be given.
    bool showTermsPopup = false;
    QPointer<QQuickItem> tutorialProgressPopup;

Q_SIGNALS:
    void skillRowChanged();

protected:
    int startOrder() const override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void routeTouchDown();
    bool answeringPopup() const;
    bool chestOverLesson() const;
    void routeHeldAndReleased();
    // The opening battle's steps, each acting on its own stages only.
    void openingTap();
    void openingButton();
    void startTapping();
    void tapAtThree();
    void startHolding();
    void showSkillRow();
    void castEverything();
    void mordredAlone();
    void mordredFades();
    void closeWorldMap();
    void setUpOpening();
    // Keeps the guide and his speech off the consent while it is asked.
    void keepTermsClear();
    // The chest lesson's steps.
    void chestButton();
    void chestTap();
    bool chestOpeningDone() const;
    bool chestOnShow() const;
    void holdChestOpen();
    // The journeys lesson's steps.
    void journeysButton();
    void journeysTap();
    void journeyLaunched(bool launched);
    void journeyCollected(bool collected);
    void endJourneysLesson();
    // The runes lesson's steps.
    void runesButton();
    void runesTap();
    // The runes lesson's step lit round what it asks for, the rest of the screen dark.
    void lightRunesStep(QStringList lit);
    void endRunesLesson();
    // The rank-up lesson's steps.
    void rankUpButton();
    void rankUpTap();
    void watchSkills();
    void skillsTouched();
    QQuickItem* skillToPress() const;
    void endRankUpLesson();
    // The first behaviour of a kind in the scene, the screens' scripts the lessons drive.
    template <class T>
    T* behaviourInScene() const
    {
        QQuickItem* root = node();
        while (root && root->parentItem())
            root = root->parentItem();
        std::function<T*(QQuickItem*)> search = [&](QQuickItem* item) -> T* {
            if (auto* found = item->findChild<T*>(QString(), Qt::FindDirectChildrenOnly)) return found;
            for (QQuickItem* child : item->childItems())
                if (T* found = search(child)) return found;
            return nullptr;
        };
        return root ? search(root) : nullptr;
    }
    // The hero lesson's steps.
    void heroButton();
    void heroSwipe();
    HeroesSelectionScript* roster() const;
    void setSkillPressable(int index);
    QQuickItem* skillButton(int index) const;
    // How high a point of the screen lies, as a share of its height from the bottom.
    double touchHeightShare(QPointF at) const;
    // Whether this frame's touch-down lies on the item.
    bool touchOn(QQuickItem* item) const;
    void setMainScreenShown(bool shown);
    // Rings a figure or control; none takes the ring away.
    void Highlight(QQuickItem* target);
    // The ring round the target, and the target in the light of a window in the dark round it.
    void HighlightInLight(QQuickItem* target);
    QQuickItem* findInScene(const QString& name, bool shownOnly = false) const;
    // The screens a lesson begins over: the bar's panels and popups, and the world map, which lies
    // over them all and would catch every touch the lesson asks for.
    void closeScreens();
    // Turns the main screen's parts of the interface deaf, or lets them hear again.
    void setMainUIEnabled(bool on);
    // Whether the bar takes a tab's press: a journey or mission on its way holds it.
    static bool barFree();
    // A hero's runes screen stays open under a closed heroes screen and comes back over it when
    // the heroes screen opens again: a lesson that shows the heroes screen's tabs puts it away.
    void putRunesScreenAway() const;
    // Scrolls the world map until the target stands at `share` of the map's height.
    void scrollMapTo(QQuickItem* target, double share = 0.5);
    // Scrolls the nearest list that holds the target as little as brings all of it into sight.
    static void scrollIntoSight(QQuickItem* target);
    void placeHighlight();
    // The room a ring keeps to, opened on each side where the list the item lies in cuts it.
    static QRectF runOnWithList(QRectF room, const QRectF& target, QQuickItem* item, QQuickItem* layer);
    void placeMarks();
    void mark(QQuickItem* item, QStringList names, std::vector<QPointer<QQuickItem>> items);
    // Where an item lies in a layer's terms: a fighter by the figure standing on its node.
    static QRectF boundsIn(QQuickItem* item, QQuickItem* layer);
    // What the ring takes of a fighter, whose node is a point at its feet: the figure standing on it,
    // and all of a figure drawn larger than that (Mordred, cape and all).
    static QRectF fighterBounds(QQuickItem* figure, QQuickItem* layer);
    static void layOut(QQuickItem* item);
    // At the rune's drag the masks step aside while the finger is down.
    void runeDragged();
    void fadeStep();
    void holdStep();
    void finalHintStep();
    void resumeFinalHint();
    void repairSavedStage();
    // The opening of a later lesson: the screens close, the reward popup goes, touches wait a
    // moment, the interface goes deaf, and the guide, on the side asked for, says the first hint.
    void beginLesson(const char* partId, int firstStage, bool guideLeft);
    // The eclipse, perks and world-map lessons' steps.
    void eclipseTap();
    void eclipseButton();
    void showSwap();
    void followSwap();
    void reopenEclipseReward();
    void perksTap();
    void perksButton();
    void itemsTap();
    void worldMapTap();
    engine::Routine showWorldMapPart();
    void endWorldMapPart();
    void worldMapClosed();
    // While a step leaves the interface to the player, the hand follows the way to what the step
    // waits for: it points at the last of `way` that shows, and lets go when the stage moves on.
    void FollowWay(int atStage, QStringList way);
    // The hand points at the control that is held down rather than tapped.
    void PointAtHeld(QQuickItem* target);
    QQuickItem* anchorFor(bool isLeft, bool bottom) const;
    std::string guidePlace() const;
    void placeGuide();
    void showBubbleFrame();
    // What the guide keeps clear of: the places and figures a step shows, and what it keeps in
    // sight besides, which his staff and sleeves hide as well as his body.
    struct KeptClear
    {
        std::vector<QRectF> areas;
        std::vector<QRectF> inSight;
        std::vector<QRectF> wholly;
    };
    // `keepClear` holds what he must not stand over besides: what the step speaks of, and the
    // world map's signs. `stature` is his height as a share of his full one.
    // With `staffOverRims`, what he keeps off wholly may lie under his staff's tip at his sides.
    int guideInTheWay(QQuickItem* anchor, bool left, const KeptClear& keepClear, double stature = 1,
                      bool staffOverRims = false) const;
    // A place for the guide, and how much he is in the way there.
    struct GuidePlace
    {
        QQuickItem* anchor = nullptr;
        bool left = true;
        int cost = 0;
    };
    GuidePlace leastInTheWay(const KeptClear& keepClear) const;
    // The place on top at the height given, where nothing he keeps clear of lies under him there,
    // nor words below the screen's first row.
    std::optional<GuidePlace> topPlace(const KeptClear& keepClear, double stature);
    // A place on the ground where he stands clear of everything at the height given, if any; with
    // `ownSide`, on his own side only.
    std::optional<GuidePlace> smallPlace(const KeptClear& keepClear, double stature,
                                         bool ownSide = false) const;
    // A place on the navigation bar where he stands clear of everything at the height given, if any;
    // with `offTabNames`, off the names of its tabs too.
    std::optional<GuidePlace> barPlace(const KeptClear& keepClear, double stature, bool staffOverRims = false,
                                       bool offTabNames = true) const;
    // The words of the navigation bar's tabs, in the layer's terms, while it shows.
    std::vector<QRectF> tabNames(QQuickItem* layer) const;
    // A place where the screen shows nothing under him at the height given, nearest its foot, if
    // any; the world map, all scenery, has none.
    std::optional<GuidePlace> freePlace(const KeptClear& keepClear, double stature);
    // Where the guide stands for the step, and at what height.
    struct GuideStand
    {
        GuidePlace place;
        double stature = 1;
    };
    GuideStand guideStand(const KeptClear& keepClear);
    // The top panel's counters, which he keeps wholly clear of where the screen leaves him room.
    void keepOffCounters(KeptClear& kept) const;
    // Whether his figure standing so meets a tab's name on the navigation bar.
    bool overTabNames(const GuideStand& stand) const;
    // How many square pixels of the words the screen shows his figure standing so covers, those of
    // his own speech aside; none where he is out of sight.
    double wordsUnder(const GuideStand& stand);
    // Walks or slides him to his stand, or takes him out of sight where even that is not clear.
    void moveGuideTo(const GuideStand& stand);
    // What the screens under the guide's layer show: each word, picture, figure and control drawn
    // there, in the layer's terms.
    struct ShownUnder
    {
        std::vector<QRectF> all;
        std::vector<QRectF> words;
        std::vector<QRectF> figures;
        // Progress bars, read as words are: among the stands tried where his own covers words, a small
        // figure keeps all of himself off them too (the search for room of his own does not see them).
        std::vector<QRectF> bars;
    };
    ShownUnder shownUnderGuide(QQuickItem* layer) const;
    // The same, as last looked at: looked at again every few frames.
    const ShownUnder& shownNow(QQuickItem* layer);
    // The lowest a standing guide's feet may come in the layer: the bar's top, or the screen's foot
    // above its safe area.
    double guideFloor(QQuickItem* layer) const;
    // Where the stand the places give covers words: the stand, of those the step leaves him, that
    // covers fewest, when it covers markedly fewer.
    std::optional<GuideStand> fewerWordsStand(const KeptClear& keepClear, const GuideStand& given);
    bool onBar(const QQuickItem* anchor) const
    {
        return anchor && (anchor == merlinPosLeftBar || anchor == merlinPosRightBar);
    }
    // Where his feet stand at the anchor, in his layer's terms, at the height given.
    QPointF guideFeet(QQuickItem* anchor, bool left, double stature) const;
    // Whether his figure, hat and staff included, meets the figure lit up at all, or, drawn
    // smaller, anything he keeps clear of or the hand.
    bool guideMeets(const GuidePlace& place, double stature, const KeptClear& keepClear) const;
    // The hand's picture, in the layer's terms; empty while it points at nothing.
    QRectF handArea(QQuickItem* layer) const;
    // His speech with its arrow, in the layer's terms; empty while he says nothing.
    QRectF speechArea(QQuickItem* layer) const;
    // How much room the speech shown lacks below the hand on this control, down to the screen's
    // foot: none where it fits there.
    double speechShortBelow(QQuickItem* control) const;
    // The speaker's banner on the speech's top edge, from the bubble's top left corner; empty where
    // the speech names no one.
    QRectF speakerBanner() const;
    KeptClear guideKeepsClearOf() const;
    // The name plates of the world map's areas, while it is open, in the layer's terms.
    std::vector<QRectF> areaSigns(QQuickItem* layer) const;
    // What stands on the plots of the world map's lands in sight, a building or the first land's
    // castle, likewise.
    std::vector<QRectF> landmarks(QQuickItem* layer) const;
    // Whether his feet stand on a land of the world map, while it is open.
    bool onLand(const QPointF& feet, QQuickItem* layer) const;
    void placePointer();
    // The dark and the lessons' masks leave a window round the game's control that the hand points
    // at; the dark, where it points at none, round what the ring marks.
    void placeLight();
    void keepHintClearOfHand();
    // The texts the speech shares its room with keep their words off it where it stands now.
    void shareRoomWithSpeech();
    tutorialSpeech::KeepsOff speechKeepsOff(QQuickItem* layer) const;
    // What the speech standing beside a building's ring on the world map keeps clear of: what it
    // keeps off anywhere, the ring as drawn, the name plates, the map's close and the guide.
    std::vector<QRectF> clearOfBesideRing(QQuickItem* layer, const tutorialSpeech::KeepsOff& off,
                                          const QRectF& ring) const;
    // The height the speech's words need at this width, its title and margins included.
    double speechHeightAt(double width);
    // Draws the speech at this size, its arrow's reach aside.
    void sizeSpeech(const QSizeF& size);
    // Shows the speech pointing at `at`, drawn at `shown`, its arrow turned up at what it speaks of
    // where it stands below it; `fromSpeaker`, the subject is the one who speaks, whom the arrow
    // leans to from below him or above.
    void turnSpeech(const QPointF& at, const QRectF& shown, const QRectF& subject, QQuickItem* layer,
                    bool fromSpeaker = false);
    // The figure of a speaker other than the guide, whose banner the speech shows, in the layer's
    // terms; empty for the guide's own words or where that figure is not in sight.
    QRectF speakerFigure(QQuickItem* layer) const;
    // Where the hint's table puts the shown speech on this screen.
    QPointF hintPlace(const QQuickItem* layer) const;

    QQuickItem* darkBackground = nullptr;
    QQuickItem* merlin = nullptr;
    QQuickItem* merlinPosLeft = nullptr;
    QQuickItem* merlinPosRight = nullptr;
    QQuickItem* merlinPosLeftBottom = nullptr;
    QQuickItem* merlinPosRightBottom = nullptr;
    QQuickItem* merlinPosTop = nullptr;
    QQuickItem* merlinPosLeftBar = nullptr;
    QQuickItem* merlinPosRightBar = nullptr;
    QQuickItem* merlinPosFree = nullptr;
    MiniExplanationPopup* hintPopup = nullptr;
    // The speech as the last frame drew it, in the scene's terms, and that frame's number.
    QRectF wordsDrawn_;
    std::optional<std::uint64_t> wordsDrawnFrame_;
    HintBubble* hintBubble = nullptr;
    QQuickItem* uiRaycasterNavContent = nullptr;
    QVariantList uiRaycasterMainUI;
    QQuickItem* popupRaycaster = nullptr;
    PopupScript* popupScript = nullptr;
    QQuickItem* pointer = nullptr;
    engine::Pressable* overlayButton = nullptr;
    QQuickItem* popupHost = nullptr;
    QQuickItem* tapHint = nullptr;
    QQuickItem* holdHint = nullptr;
    QQuickItem* skillRow = nullptr;
    QQuickItem* highlight = nullptr;
    QQuickItem* fade = nullptr;
    QQuickItem* namePopup = nullptr;
    QQuickItem* worldMap = nullptr;
    QQuickItem* worldMapButton = nullptr;
    QQuickItem* selectTutorialTierPopup = nullptr;
    QVariantList mainScreenUI;
    QQuickItem* navigationBar = nullptr;
    QQuickItem* skillsPanel = nullptr;
    RewardsChestsWindow* chestsWindow = nullptr;
    OpenChestWindow* openChestWindow = nullptr;
    QQuickItem* runesDarkBackgrounds = nullptr;
    QQuickItem* heroRaycastMask = nullptr;
    QQuickItem* rankUpAreaMask = nullptr;
    QQuickItem* heroTwoStars = nullptr;
    QQuickItem* perksMask = nullptr;
    QQuickItem* heroSwapMask = nullptr;
    QQuickItem* eclipseMask = nullptr;
    QQuickItem* showcaseMask = nullptr;
    QQuickItem* mapMask = nullptr;
    // What each shown mask or marker lies round: the controls named, or the items given.
    struct Marked
    {
        QPointer<QQuickItem> item;
        QStringList around;
        std::vector<QPointer<QQuickItem>> items;
    };
    std::vector<Marked> marked_;
    // The lesson's first chest: opened, or its unlock failed.
    bool chestOpened_ = false;
    // The chest window's tap, kept deaf while the lesson speaks of its relic.
    QPointer<QQuickItem> heldChestTap_;
    bool chestOpenFailed_ = false;
    // The journeys lesson's collect is under way.
    bool journeyCollecting_ = false;
    // The swipe across the showcase that the hand shows.
    engine::FollowedFinger swipe_;
    int swipeShown_ = 0;
    bool held_ = false;

    // The control the hand is to point at by name, the drag's end by name, and the drag.
    QString pointedName_;
    bool pointedWithButton_ = true;
    QString dragTo_;
    QPointF dragBy_;
    // Where the shown speech points, as its hint's table says (a negative height counts from the
    // bottom) and as it is drawn.
    QPointF hintAt_;
    QPointF shownHintAt_;
    // The speech's size at the table's width, and as it is drawn: narrower where it stands beside
    // a ring on the world map.
    QSizeF hintSize_;
    QSizeF shownHintSize_;
    // The height the words need at each narrower width tried for them, for the hint shown.
    std::map<int, double> heightAtWidth_;
    bool speechResized_ = false;
    bool hintPointsUp_ = false;
    // The speech of a hint that points down, turned to point up at what it speaks of above it.
    bool hintTurnedUp_ = false;
    QStringList spokenOf_;
    QStringList keptInSight_;
    QStringList speechKeepsOff_;
    // Where each of those was last seen, in the speech's layer.
    mutable std::vector<QRectF> speechKeptAt_;
    QStringList guideKeepsOff_;
    QStringList roomSharedWith_;

    bool merlinShown_ = false;
    bool merlinIsLeft_ = true;
    bool guideBottom_ = false;
    QPointer<QQuickItem> guideAnchor_;
    // The slide of the guide from off its anchor, or across from the other side, 0 to 1.
    double slide_ = 1;
    bool guidePlaced_ = false;
    QPointer<QQuickItem> standingAt_;
    bool standingLeft_ = true;
    bool crossing_ = false;
    QPointF crossFrom_;
    // His height as a share of his full one: smaller where no place leaves room for all of him.
    double stature_ = 1;
    double statureFrom_ = 1;
    // The tallest he may stand while the words now spoken last.
    double statureCap_ = 1;
    // Where the free place was found at each height, and the frame it was looked for: a look
    // across the whole screen is taken again only now and then, and whenever the words change.
    std::vector<std::optional<QPointF>> freeFound_;
    std::uint64_t freeSought_ = 0;
    // Where he stands on the free place, which moves, unlike the others.
    QPointF standingFreeAt_;
    // What the screen showed under him when last looked at, and the stand covering the fewest words
    // found then, kept for a few frames as the free place is.
    std::optional<ShownUnder> shownSeen_;
    std::optional<GuideStand> fewestWords_;
    QPointF fewestWordsAt_;
    bool fewestSought_ = false;
    std::uint64_t wordsSought_ = 0;
    // The same two searches with the top panel's counters allowed, kept apart from those off them
    // so that each keeps its own results for its few frames; swapped in while he is placed so.
    struct StandSearch
    {
        std::vector<std::optional<QPointF>> freeFound;
        std::uint64_t freeSought = 0;
        std::optional<GuideStand> fewestWords;
        QPointF fewestWordsAt;
        bool fewestSought = false;
        // The look at the screen the results kept apart were found on.
        std::uint64_t wordsSought = 0;
    };
    StandSearch countersAllowed_;
    void swapStandSearch();
    // The speech's corner and banner as its hint gives them.
    HintType shownCorner_ = HintType::TopLeft;
    HintBannerType shownBanner_ = HintBannerType::MerlinPurple;
    // Another speaker's words take the corner nearest his figure, wherever the speech stands.
    std::optional<HintType> speakerCorner_;
    // Where the arrow leans to, from the middle of the speech's layer, once it leans.
    double arrowLeansTo_ = 0;
    bool uiDisabled_ = false;
    QPointer<QQuickItem> pointedAt_;
    // The control the hand last laid out before it followed it.
    QPointer<QQuickItem> laidOut_;
    std::function<void()> callback_;
    QPointer<QQuickItem> highlighted_;

    // The opening battle's counter of taps and presses.
    int numberOfTaps = 0;
    // The drag of step 8, up from the skills.
    engine::FollowedFinger drag_;
    int skillPressable_ = -1;
    bool dragging_ = false;
    // Set by every touch while an idle watch runs, cleared by the watch's tick.
    bool click = false;
    bool click2 = false;
    bool stopRoutine = false;
    QPointer<QQuickItem> watchedSign_;
    QPointer<QQuickItem> watchedTarget_;
    // Seconds until the next bolt while a finger is held at stage 6.
    double holdBoltIn_ = 0;
    // The camera's fade: 0 clear, 1 black; the direction it moves in, and what its end calls.
    double fadeLevel_ = 0;
    int fadeDirection_ = 0;
    // The world-map lesson being shown, 0 to 8.
    int worldMapNumber = 0;
};
