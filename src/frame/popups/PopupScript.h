#pragma once
// The popup host: every popup of the game is a child of the host's node, beside one shared dimmed
// background; there is no stack and no queue. An opener activates its popup (most of them with the
// background too) and leaves the others alone; a tap on the background closes everything at once.
// Toasts are made per message from a template and end by themselves. The no-connection popup is
// always drawn above the rest. The host also raises the battle's stage and boss banners, which
// close by themselves; a closing boss banner lets the boss walk in.

#include "AudioSource.h"
#include "Behaviour.h"
#include "OfflineBonusesData.h"
#include "OneInstance.h"
#include "Pressable.h"
#include "RewardChest.h"
#include "Slots.h"
#include "Vocabulary.h"

#include <functional>
#include <string>

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <functional>
#include <memory>

class ChestPopup;
class ExitGamePopup;
class JourneysPanelScript;
class MiniExplanationPopup;
class OpenChestWindow;
Q_MOC_INCLUDE("ChestPopup.h")
Q_MOC_INCLUDE("ExitGamePopup.h")
Q_MOC_INCLUDE("JourneysPanelScript.h")
Q_MOC_INCLUDE("MiniExplanationPopup.h")
Q_MOC_INCLUDE("OpenChestWindow.h")

class PopupScript : public engine::Behaviour, public OneInstance<PopupScript>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* background MEMBER background REQUIRED)
    Q_PROPERTY(ExitGamePopup* exitPopup MEMBER exitPopup REQUIRED)
    Q_PROPERTY(QQuickItem* noConnectionPopup MEMBER noConnectionPopup REQUIRED)
    // Shown only when the connection is fine but a request was refused: then nothing else would
    // take the notice away.
    Q_PROPERTY(engine::Pressable* noConnectionClose MEMBER noConnectionClose REQUIRED)
    Q_PROPERTY(engine::Pressable* backgroundButton MEMBER backgroundButton REQUIRED)
    // The large info popup, with the children "Caption" and "Description".
    Q_PROPERTY(QQuickItem* infoLarge MEMBER infoLarge REQUIRED)
    Q_PROPERTY(MiniExplanationPopup* miniExplanationPopup MEMBER miniExplanationPopup REQUIRED)
    // The feature popups that a few openers check for before they open them.
    Q_PROPERTY(QQuickItem* welcomeBackScreenPopup MEMBER welcomeBackScreenPopup)
    Q_PROPERTY(ChestPopup* chestPopup MEMBER chestPopup)
    Q_PROPERTY(OpenChestWindow* openChestWindow MEMBER openChestWindow)
    // The skill information popup, with "Skills Popup Title", "Skills Popup Icon" and
    // "Skills Popup Description".
    Q_PROPERTY(QQuickItem* skillsPopupPanel MEMBER skillsPopupPanel)
    // The profile popup and the button that opens it, whose badge it clears.
    Q_PROPERTY(QQuickItem* playerPopup MEMBER playerPopup)
    Q_PROPERTY(QQuickItem* playerProfileIcon MEMBER playerProfileIcon)
    Q_PROPERTY(QQuickItem* worldMap MEMBER worldMap)
    Q_PROPERTY(QQuickItem* claimEclipsePopup MEMBER claimEclipsePopup)
    // The battle's banners: the stage's, with `text`, and the boss's, with `title`, `mods` and
    // `modCount`; each has an `expand()` that plays its opening.
    Q_PROPERTY(QQuickItem* stagePopup MEMBER stagePopup)
    Q_PROPERTY(QQuickItem* bossPopup MEMBER bossPopup)
    // The host's sound player, whose clip sounds a little after the stage banner opens, and the
    // boss's entrance; both follow the effects volume.
    Q_PROPERTY(engine::AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(engine::AudioSource* bossSpawn MEMBER bossSpawn)
    // Sounds each time the host comes into sight: as the game scene opens.
    // (QML would take a name beginning "on" for a signal handler.)
    Q_PROPERTY(engine::AudioSource* enableAudio MEMBER onEnableAudio)
    Q_PROPERTY(QQuickItem* adPopup MEMBER adPopup)
    Q_PROPERTY(QQuickItem* rateGamePopup MEMBER rateGamePopup)
    Q_PROPERTY(QQuickItem* initialConsentPopup MEMBER initialConsentPopup)
    // The journeys screen, whose slot view closes with the popups.
    Q_PROPERTY(JourneysPanelScript* journeysPanelScript MEMBER journeysPanelScript)
    Q_PROPERTY(bool somePopupActive READ somePopupActive)

public:
    explicit PopupScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // The template each toast is made from.
    static constexpr const char* informPopupPrefab = "Toast";
    // How long the host's explanation bubble stays.
    static constexpr double miniExplanationSeconds = 3;

    // The short toast that every locked-feature and not-enough message uses. A newer toast takes
    // the place of the one showing, which fades out quickly.
    void ShowInfoPopup(const QString& title, const QString& description);
    void showInfoLarge(const QString& caption, const QString& message);
    void ShowExitPopup();
    void ShowNoConnection(bool closable = false);
    void HideNoConnection();
    bool noConnectionShown() const;
    // Shows a popup of the host over the shared background; the background's tap closes it.
    void ShowPopup(QQuickItem* popup) { showUnderBackground(popup); }
    void ShowMiniExplanationPopup(QPointF position, QSizeF size, bool pointerOnTop, const QString& title,
                                  const QString& description);
    // The explanation bubble above `target`, its arrow pointing down at the target's middle.
    void ShowMiniExplanationAbove(QQuickItem* target, QSizeF size, const QString& title,
                                  const QString& description);
    void HideMiniExplanationPopup();
    void ShowWelcomeBackScreenPopup();
    // The ad offer, over the background.
    void showAdPopup();
    // The rating question and the first-start consent, each without the background: they close
    // only by their own buttons.
    void ShowRateGamePopup();
    void ShowInitialConsentPopup();
    QQuickItem* welcomeBackScreen() const { return welcomeBackScreenPopup; }
    QQuickItem* claimEclipseItem() const { return claimEclipsePopup; }

    // What the i-th skill of the hero selected on the heroes screen does, with its numbers.
    Q_INVOKABLE void showSkillsPopup(int i);
    // What the i-th skill shown under the showcase's front hero does (the active skill and the
    // three passives, 0 to 3), at the numbers it starts with.
    Q_INVOKABLE void showSkillsPopupHeroShowcase(int i);
    // The chest information popup, its buttons bound to the two callbacks.
    void OpenChestPopup(const QString& rarity, int price, bool isBuy,
                        const RewardChest::GuaranteedDrops& guaranteedDrops, const std::string& specialDrop,
                        const QString& description, int stage, int unlockTime,
                        std::function<void()> onUnlockClick, std::function<void()> onBuyClick);
    // The chest-opening presentation, after closing everything else when asked and after a delay.
    // `goldPaid`: the service has paid its gold too (OpenChestWindow::Show).
    void OpenChest(std::shared_ptr<OfflineBonusesData::Chest> chest, bool closeOtherWindows,
                   std::function<void()> onClose = {}, double delay = 0, bool goldPaid = false);
    // Closes the panels and shows the profile; its button's badge goes.
    void ShopPlayerPopup();
    void ShowClaimEclipsePopup();
    void ShowWorldMap();
    void CloseWorldMap();
    // Empty handlers the screens may bind to.
    void disableInfo() {}
    void ClickSomewhere() {}

    // How long the banners stay before they close by themselves.
    static constexpr double stageBannerSeconds = 1.6;
    static constexpr double bossBannerSeconds = 2.4;
    // The stage banner's sound waits for the ribbon to unfurl: 30000 samples at 44.1 kHz.
    static constexpr double stageSoundDelay = 30000.0 / 44100.0;
    // The stage banner with a text; an empty text hides it, silently.
    void toggleStagePopup(const QString& text);
    // 0 opens the boss banner with that many modifiers; any other value closes it, and the boss
    // walks in (or, in an eclipse run, the run begins).
    void toggleBossPopup(int show, int modCount = 0);
    QQuickItem* bossBanner() const { return bossPopup; }
    // The shop's popups. The slot purchase popup sells one slot (or skill charge) and hands the
    // purchase to the shop; it replaces its button's action each time, so reopening it never buys
    // twice. A bundle popup opens only for an active bundle.
    void showPurchaseSlotPopup(int slotId, SlotType type, const std::string& customTitle,
                               std::function<void()> onBuy, std::function<void(std::string)> onFailed);
    void showPurchaseSkillSlotPopup(int slotId, const std::string& customTitle, const std::string& heroName,
                                    const std::string& skill, std::function<void()> onBuy,
                                    std::function<void(std::string)> onFailed);
    void onPurchaseSlotClick(int slotId, SlotType type, std::function<void()> onSuccess,
                             std::function<void(std::string)> onFailed);
    void showShopPurchaseBonusPopup();
    void showPacksShopMonthlyCardPopup();
    // The gem packs in a popup, for a price the gems fell short of.
    void OpenShopPopup(double price);
    void showShopBundlePopup(int id, double closeDelay);
    // Sells what is missing of a price in gold, mana or dust; `callback` runs once it is bought.
    void OpenNotEnoughResourcesPopup(rules::Currency currency, double amount, std::function<void()> callback);
    // A popup of the host by its name, none when the scene has none.
    QQuickItem* popupNamed(const char* name) const;
    // Whether the popup, opened now, would lie out of sight: under a question or popup drawn over
    // it (the terms, the eclipse's end, the exit question, the store's sheet) or the chest opening.
    bool wouldOpenUnseen(const QQuickItem* popup) const;

    // Closes every child of the host, the background and any toast among them.
    Q_INVOKABLE void onClick();
    void CloseAll() { onClick(); }
    // Hides the shared background when no popup is left open over it.
    void ReleaseBackground();
    // True while any child of the host is active by itself, the background alone included.
    bool somePopupActive() const;
    // Whether the eclipse's rewards wait to be claimed.
    bool claimEclipseShown() const;
    // Keeps a tap on the background from closing anything for that long.
    void EnableCloseAfter(double delay);
    // The two popups that stay touchable while the tutorial makes the rest deaf.
    QQuickItem* exitPopupItem() const;
    QQuickItem* noConnectionItem() const { return noConnectionPopup; }
    // The newest toast, or none.
    QQuickItem* lastInformPopup() const { return lastInformPopup_; }

    // Logs that a popup is missing from the host and returns false, or returns true.
    static bool present(const QQuickItem* popup, const char* name);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void showUnderBackground(QQuickItem* popup);
    engine::Routine closeDelay(double delay);
    engine::Routine closeStageBanner();
    engine::Routine closeBossBanner();
    engine::Routine stageSound();
    void followEffectsVolume();

    QQuickItem* background = nullptr;
    JourneysPanelScript* journeysPanelScript = nullptr;
    ExitGamePopup* exitPopup = nullptr;
    QQuickItem* noConnectionPopup = nullptr;
    engine::Pressable* noConnectionClose = nullptr;
    engine::Pressable* backgroundButton = nullptr;
    QQuickItem* infoLarge = nullptr;
    MiniExplanationPopup* miniExplanationPopup = nullptr;
    QQuickItem* welcomeBackScreenPopup = nullptr;
    ChestPopup* chestPopup = nullptr;
    OpenChestWindow* openChestWindow = nullptr;
    QQuickItem* skillsPopupPanel = nullptr;
    QQuickItem* playerPopup = nullptr;
    QQuickItem* playerProfileIcon = nullptr;
    QQuickItem* worldMap = nullptr;
    QQuickItem* claimEclipsePopup = nullptr;
    QQuickItem* stagePopup = nullptr;
    QQuickItem* bossPopup = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* bossSpawn = nullptr;
    engine::AudioSource* onEnableAudio = nullptr;
    QQuickItem* adPopup = nullptr;
    QQuickItem* rateGamePopup = nullptr;
    QQuickItem* initialConsentPopup = nullptr;
    QPointer<QQuickItem> lastInformPopup_;
};
