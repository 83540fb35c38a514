/*
 * Opens and closes the game's popups, most of them children of one host node that share a dark
 * background. A popup that needs the dark switches it on together with itself; onClick closes
 * everything at once, and ReleaseBackground takes the dark away when no popup drawn over it is
 * left. The exit question and the no-connection notice lie outside the host, so the methods that
 * walk the host's children deal with those two by name. Banners and delays run as named routines,
 * stopped by name before they start again, so that an old timer cannot end a newer showing.
 */
#include "PopupScript.h"

#include "ButtonNotificationsAgent.h"
#include "ChestPopup.h"
#include "ClaimEclipsePopup.h"
#include "ExitGamePopup.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroKinds.h"
#include "HeroesSelectionScript.h"
#include "JourneysPanelScript.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "MiniExplanationPopup.h"
#include "NavigationScript.h"
#include "Node.h"
#include "NotificationPopup.h"
#include "NumberText.h"
#include "ObjectTemplate.h"
#include "OpenChestWindow.h"
#include "Options.h"
#include "PopupCover.h"
#include "Skill.h"
#include "SoundManager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>

namespace {

void setActive(QQuickItem* item, bool active)
{
    engine::Node::setActive(item, active);
}

// An engine node answers with its own flag, whatever its parents do; a plain item answers with
// Qt's visibility, which is also false under a hidden parent. Null counts as inactive.
bool activeSelf(QQuickItem* item)
{
    if (auto* node = qobject_cast<engine::Node*>(item)) return node->active();
    return item && item->isVisible();
}

// Looks at direct children only, so an item that merely has a toast somewhere deeper is not taken
// for one. The item must not be null.
NotificationPopup* toastOf(QQuickItem* item)
{
    return item->findChild<NotificationPopup*>(QString(), Qt::FindDirectChildrenOnly);
}

// A label, which must exist, filled with the numbers it names as {0}, {1} and {2}.
QString skillText(const std::string& key, const std::vector<std::string>& numbers)
{
    // A missing label throws here instead of putting the bare key on screen.
    if (!engine::Localizer::instance().has(QString::fromStdString(key)))
        throw std::runtime_error("No label " + key);
    const std::string format = engine::Localizer::instance().tr(QString::fromStdString(key)).toStdString();
    // The numbers go in as ready text, so a label may place them but not format them as numbers. A
    // label that names {1} when only one number was given makes vformat throw.
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& n : numbers)
        args.push_back(n);
    return QString::fromStdString(fmt::vformat(format, args));
}

// The description of a skill, its numbers as {0} to {2}; a skill that grows more than one number
// lists each under the name the skills tab gives it.
QString skillDescription(const Skill& skill, const std::vector<std::string>& numbers)
{
    QString description = skillText(skill.descPopup, numbers);
    // One number means the description itself has said it all; only the three growing numbers are
    // listed below it.
    if (numbers.size() < 2) return description;
    const std::array<std::tuple<const std::string*, double, rules::ValueTypes>, 3> named{
        {{&skill.descX, skill.x, skill.xValType},
         {&skill.descY, skill.y, skill.yValType},
         {&skill.descZ, skill.z, skill.zValType}}};
    for (const auto& [key, value, type] : named) {
        const QString name = QString::fromStdString(*key);
        // A number whose key has no label is left out of the list, so a skill with a label for x
        // alone gets one extra line.
        if (!engine::Localizer::instance().has(name)) continue;
        description += QStringLiteral("\n%1: %2")
                           .arg(engine::Localizer::instance().tr(name),
                                QString::fromStdString(rules::Util::valToText2(value, type)));
    }
    return description;
}

// Gives all three numbers even where the skill uses fewer, so a description may name any of {0} to
// {2}; the size of three also makes skillDescription add its list.
std::vector<std::string> growingNumbers(const Skill& skill)
{
    return {rules::Util::valToText2(skill.x), rules::Util::valToText2(skill.y),
            rules::Util::valToText2(skill.z)};
}

// Fills a child found by its object name, at any depth; a popup without that child is left as it
// is.
void setContent(QQuickItem* popup, const char* child, const QString& value)
{
    if (QQuickItem* item = popup->findChild<QQuickItem*>(QString::fromUtf8(child)))
        item->setProperty("content", value);
}

} // namespace

void PopupScript::onCreate()
{
    claimInstance();
    connect(noConnectionClose, &engine::Pressable::clicked, this, &PopupScript::HideNoConnection);
    followEffectsVolume();
}

void PopupScript::onEnable()
{
    if (onEnableAudio) onEnableAudio->play();
}

void PopupScript::followEffectsVolume()
{
    // Applied once right away as well as on each change, so the players start at the stored
    // volume. Players that are not set are passed over.
    const auto apply = [this](float volume) {
        for (engine::AudioSource* player : {audioSource, bossSpawn, onEnableAudio})
            if (player) player->setVolume(volume);
    };
    Options::onChangeEffectsVolume.connect(lifetime(), apply);
    apply(Options::effectsVolume());
}

void PopupScript::toggleStagePopup(const QString& text)
{
    if (!stagePopup) return;
    // Stopped before either branch: the timer of an earlier banner would otherwise close a new one
    // before its time.
    stop("StageBanner");
    if (text.isEmpty()) {
        setActive(stagePopup, false);
        return;
    }
    stagePopup->setProperty("text", text);
    setActive(stagePopup, true);
    QMetaObject::invokeMethod(stagePopup, "expand");
    start(closeStageBanner(), "StageBanner");
    if (audioSource) {
        // A second banner within the delay restarts the wait, so the two give one sound and not
        // two.
        stop("StageSound");
        start(stageSound(), "StageSound");
    }
}

engine::Routine PopupScript::closeStageBanner()
{
    co_await engine::Seconds{stageBannerSeconds};
    setActive(stagePopup, false);
}

engine::Routine PopupScript::stageSound()
{
    co_await engine::Seconds{stageSoundDelay};
    audioSource->play();
}

// Zero opens the boss banner and any other value closes it. Closing is also what tells the game
// loop that the banner is over, so each way through here must end in a closing call.
void PopupScript::toggleBossPopup(int show, int modCount)
{
    if (show == 0) {
        if (!bossPopup) {
            // No banner to wait for: the boss walks in at once.
            toggleBossPopup(1);
            return;
        }
        bossPopup->setProperty("modCount", modCount);
        setActive(bossPopup, true);
        QMetaObject::invokeMethod(bossPopup, "expand");
        if (bossSpawn) bossSpawn->play();
        stop("BossBanner");
        start(closeBossBanner(), "BossBanner");
        return;
    }
    if (bossPopup) setActive(bossPopup, false);
    if (GameLoop* loop = GameLoop::instance()) loop->bossBannerClosed();
}

engine::Routine PopupScript::closeBossBanner()
{
    // Closes by way of toggleBossPopup and not by hiding the item, since the game loop has to hear
    // of it.
    co_await engine::Seconds{bossBannerSeconds};
    toggleBossPopup(1);
}

void PopupScript::onDestroy()
{
    releaseInstance();
}

// Both items are switched on, in whatever order they are stacked. Closing the popup alone leaves
// the dark up until ReleaseBackground or onClick takes it away.
void PopupScript::showUnderBackground(QQuickItem* popup)
{
    setActive(background, true);
    setActive(popup, true);
}

void PopupScript::ShowInfoPopup(const QString& title, const QString& description)
{
    // The toast shown last hurries away; the singleton's pointer would be empty once an older toast
    // has gone while a newer one still shows.
    if (NotificationPopup* shown = lastInformPopup_ ? toastOf(lastInformPopup_) : nullptr) shown->Hide();
    // The template is looked up at the first toast and kept for all later ones.
    static const auto prefab = ObjectTemplate::find(informPopupPrefab);
    // The toast becomes a child of the host, which is why onClick and ReleaseBackground have to
    // tell toasts from popups.
    QQuickItem* made = prefab->instantiate(node());
    lastInformPopup_ = made;
    if (NotificationPopup* toast = toastOf(made)) toast->ShowPopup(title, description);
}

void PopupScript::showInfoLarge(const QString& caption, const QString& message)
{
    if (auto* text = infoLarge->findChild<QQuickItem*>(QStringLiteral("Caption")))
        text->setProperty("content", caption);
    if (auto* text = infoLarge->findChild<QQuickItem*>(QStringLiteral("Description")))
        text->setProperty("content", message);
    showUnderBackground(infoLarge);
}

void PopupScript::ShowExitPopup()
{
    // It brings its own dim, since it lies over screens that the shared background lies under. A
    // bubble that explained something on the screen below has nothing to point at any more.
    HideMiniExplanationPopup();
    setActive(exitPopup->node(), true);
}

void PopupScript::ShowNoConnection(bool closable)
{
    setActive(noConnectionClose, closable);
    // Last among its siblings, so it covers every other popup.
    if (QQuickItem* parent = noConnectionPopup->parentItem()) {
        const auto siblings = parent->childItems();
        // Skipped when the notice is already last, since an item cannot be stacked after itself.
        if (!siblings.isEmpty() && siblings.last() != noConnectionPopup)
            noConnectionPopup->stackAfter(siblings.last());
    }
    setActive(noConnectionPopup, true);
}

void PopupScript::HideNoConnection()
{
    setActive(noConnectionPopup, false);
}

bool PopupScript::noConnectionShown() const
{
    return activeSelf(noConnectionPopup);
}

// Passes the host's own close time, so this bubble closes by itself. Show also brings the opacity
// back to 1, which the fade of an earlier bubble may have left at 0.
void PopupScript::ShowMiniExplanationPopup(QPointF position, QSizeF size, bool pointerOnTop,
                                           const QString& title, const QString& description)
{
    setActive(miniExplanationPopup->node(), true);
    miniExplanationPopup->Show(position, size, pointerOnTop, title, description, miniExplanationSeconds,
                               Qt::AlignLeft | Qt::AlignTop);
}

void PopupScript::ShowMiniExplanationAbove(QQuickItem* target, QSizeF size, const QString& title,
                                           const QString& description)
{
    QQuickItem* layer = miniExplanationPopup ? miniExplanationPopup->node() : nullptr;
    // Takes the middle of the target's top edge; the bubble goes above it with its arrow down. In
    // a layer 750 wide, a spot at x 475 becomes 475 - 375 = 100, right of the middle.
    if (!target || !layer) return;
    // The bubble is placed from the middle of its layer across, and from its top down.
    const QPointF spot = target->mapToItem(layer, QPointF(target->width() / 2, 0));
    ShowMiniExplanationPopup({spot.x() - layer->width() / 2, spot.y()}, size, false, title, description);
}

QQuickItem* PopupScript::exitPopupItem() const
{
    return exitPopup ? exitPopup->node() : nullptr;
}

void PopupScript::HideMiniExplanationPopup()
{
    if (miniExplanationPopup) setActive(miniExplanationPopup->node(), false);
}

// Guards the popups that a scene may lack: the missing one is logged by name and the caller opens
// nothing.
bool PopupScript::present(const QQuickItem* popup, const char* name)
{
    if (popup) return true;
    engine::Log::error(fmt::format("Please add {} to other popups and in this script!", name));
    return false;
}

void PopupScript::ShowWelcomeBackScreenPopup()
{
    if (present(welcomeBackScreenPopup, "WelcomeBackScreen")) showUnderBackground(welcomeBackScreenPopup);
}

void PopupScript::showSkillsPopup(int i)
{
    if (!present(skillsPopupPanel, "SkillsPopup")) return;
    // The selected slot is clamped into the array, so -1 reads slot 0. A negative type in the slot
    // gives no hero, and then nothing opens.
    const int type = HeroesSelectionScript::heroSelectionSlots[static_cast<std::size_t>(
        std::clamp(HeroesSelectionScript::selectedSlot, 0, HeroesSelectionScript::slotCount - 1))];
    Hero* hero = type >= 0 ? Main::GetHero(std::string(rules::heroName(type))) : nullptr;
    if (!hero || i < 0 || i >= static_cast<int>(hero->skills().size())) return;
    const Skill* skill = hero->skills()[static_cast<std::size_t>(i)];
    if (!skill) return;
    constexpr int damageSkill = 0;
    constexpr int healthSkill = 1;
    constexpr int merlin = 0;
    std::vector<std::string> numbers;
    // The first two skills show the hero's present damage and health as a single number. Type 0 is
    // the exception: its second skill lists its growing numbers, as the later skills do.
    if (i == damageSkill)
        numbers = {rules::Util::valToText2(hero->Damage())};
    else if (i == healthSkill && type != merlin)
        numbers = {rules::Util::valToText2(hero->MaxHealth())};
    else
        numbers = growingNumbers(*skill);
    // Both labels are looked up before anything shows, so a missing one opens nothing.
    const std::string titleKey = Skill::titleKey(hero->name(), skill->skillName);
    if (!engine::Localizer::instance().has(QString::fromStdString(titleKey)))
        throw std::runtime_error("No label " + titleKey);
    const QString description = skillDescription(*skill, numbers);
    // The title is handed over as a label key, while the description is already translated and has
    // its numbers filled in.
    setContent(skillsPopupPanel, "Skills Popup Title", QString::fromStdString(titleKey));
    setContent(skillsPopupPanel, "Skills Popup Icon", QString::fromStdString(skill->icon()));
    setContent(skillsPopupPanel, "Skills Popup Description", description);
    showUnderBackground(skillsPopupPanel);
    SoundManager::PlaySound(SoundType::Popup);
}

void PopupScript::showSkillsPopupHeroShowcase(int i)
{
    if (!present(skillsPopupPanel, "SkillsPopup")) return;
    // The showcase's models carry the active skill and the three passives, after the two base skills.
    constexpr int firstShownSkill = 2;
    constexpr int shownSkills = 4;
    const auto front = HeroesSelectionScript::ShowcaseFront();
    if (!front || i < 0 || i >= shownSkills) return;
    // The index counts from the active skill, so 0 to 3 become skills 2 to 5. The skill is built
    // for the type and phase in front and lives only until this method returns; the texts are
    // copied out of it before that.
    const std::unique_ptr<Skill> skill = Skill::preview(front->type, front->phase, i + firstShownSkill);
    if (!skill) return;
    // The name is shown as a label where the labels have one, as every skill's has.
    const std::string titleKey = Skill::titleKey(std::string(rules::heroName(front->type)), skill->skillName);
    // A title without a label falls back to the skill's own name here, where showSkillsPopup
    // throws. A missing description label still throws, before the panel is touched.
    const bool labelled = engine::Localizer::instance().has(QString::fromStdString(titleKey));
    const QString description = skillDescription(*skill, growingNumbers(*skill));
    setContent(skillsPopupPanel, "Skills Popup Title",
               QString::fromStdString(labelled ? titleKey : skill->skillName));
    setContent(skillsPopupPanel, "Skills Popup Icon", QString::fromStdString(skill->icon()));
    setContent(skillsPopupPanel, "Skills Popup Description", description);
    showUnderBackground(skillsPopupPanel);
}

void PopupScript::OpenChestPopup(const QString& rarity, int price, bool isBuy,
                                 const RewardChest::GuaranteedDrops& guaranteedDrops,
                                 const std::string& specialDrop, const QString& description, int stage,
                                 int unlockTime, std::function<void()> onUnlockClick,
                                 std::function<void()> onBuyClick)
{
    if (!present(chestPopup ? chestPopup->node() : nullptr, "ChestPopup")) return;
    // The popup is filled and given its two handlers before it shows. If it is missing, both
    // handlers are dropped without being called.
    chestPopup->Init(rarity, price, isBuy, guaranteedDrops, specialDrop, description, stage, unlockTime);
    chestPopup->AddButtonBuyClickEvent(std::move(onBuyClick));
    chestPopup->AddButtonUnlockClickEvent(std::move(onUnlockClick));
    chestPopup->Show();
}

void PopupScript::OpenChest(std::shared_ptr<OfflineBonusesData::Chest> chest, bool closeOtherWindows,
                            std::function<void()> onClose, double delay, bool goldPaid)
{
    // Runs before the window opens, because onClick hides the host's children and would take a
    // window just opened there with them.
    if (closeOtherWindows) onClick();
    if (!openChestWindow) return;
    if (delay != 0)
        openChestWindow->ShowAfter(std::move(chest), std::move(onClose), delay, goldPaid);
    else
        openChestWindow->Show(std::move(chest), std::move(onClose), goldPaid);
}

void PopupScript::ShopPlayerPopup()
{
    if (NavigationScript* nav = NavigationScript::instance()) nav->CloseAllPanels();
    setActive(playerPopup, true);
    ButtonNotificationsAgent::OnFocus.emit(playerProfileIcon);
}

void PopupScript::ShowClaimEclipsePopup()
{
    // Everything else is closed first; called after Show, this would hide the claim again if it is
    // a child of the host.
    onClick();
    // The claim builds itself from the last finish as it shows.
    if (auto* claim = claimEclipsePopup ? claimEclipsePopup->findChild<ClaimEclipsePopup*>() : nullptr)
        claim->Show();
    else
        setActive(claimEclipsePopup, true);
}

void PopupScript::ShowWorldMap()
{
    setActive(worldMap, true);
}

void PopupScript::CloseWorldMap()
{
    setActive(worldMap, false);
}

void PopupScript::showAdPopup()
{
    if (present(adPopup, "AdPopup")) showUnderBackground(adPopup);
}

// Unlike the ad popup, this one and the consent popup come up without switching on the shared
// background.
void PopupScript::ShowRateGamePopup()
{
    if (present(rateGamePopup, "RateGamePopup")) setActive(rateGamePopup, true);
}

void PopupScript::ShowInitialConsentPopup()
{
    if (present(initialConsentPopup, "InitialConsentPopup")) setActive(initialConsentPopup, true);
}

void PopupScript::onClick()
{
    // The background is one of these children, so the dark goes together with the popups. The list
    // is a copy, which keeps the walk steady whatever hiding a child sets off.
    for (QQuickItem* child : node()->childItems()) {
        // A toast closed with the rest is gone, not merely hidden.
        setActive(child, false);
        if (toastOf(child)) engine::Loop::instance().destroyLater(child);
    }
    // The exit question and the no-connection notice lie above every screen, outside the host. A
    // question answered Leave stays till the game quits: closed, it would stop the quit.
    if (!exitPopup || !exitPopup->leaving()) setActive(exitPopupItem(), false);
    setActive(noConnectionPopup, false);
    // The closing sound depends on CloseStateView returning true; hiding the popups above plays
    // none here.
    if (journeysPanelScript && journeysPanelScript->CloseStateView())
        SoundManager::PlaySound(SoundType::ClosePopup);
}

void PopupScript::ReleaseBackground()
{
    // Only the popups drawn over the background hold it up; the screens under it have their own dim.
    const auto children = node()->childItems();
    // Children are listed in stacking order, so the search starts at the background and passes
    // over the screens before it. With screen, background, chest popup and toast, only the chest
    // popup can keep the dark up. A popup must be inactive before this is called, or it counts as
    // open.
    const auto above = std::find(children.begin(), children.end(), background);
    const bool open = std::any_of(above, children.end(), [this](QQuickItem* child) {
        return child != background && !toastOf(child) && activeSelf(child);
    });
    if (!open) setActive(background, false);
}

bool PopupScript::wouldOpenUnseen(const QQuickItem* popup) const
{
    // Asks about the whole line of parents, since the window's own flag may be on while something
    // above it is off.
    const bool chestOpening = openChestWindow && engine::Node::activeInHierarchy(openChestWindow->node());
    return chestOpening || PopupCover::shownOver(popup);
}

bool PopupScript::claimEclipseShown() const
{
    return activeSelf(claimEclipsePopup);
}

// Counts every active child of the host, so the background alone or a toast still fading is enough
// for true.
bool PopupScript::somePopupActive() const
{
    const auto children = node()->childItems();
    return std::any_of(children.begin(), children.end(), activeSelf) || activeSelf(exitPopupItem()) ||
           activeSelf(noConnectionPopup);
}

void PopupScript::EnableCloseAfter(double delay)
{
    // A new call replaces the wait in progress. With 3 s asked at 0 s and again at 2 s, the
    // background takes taps at 5 s; without the stop the first wait would let them in at 3 s.
    stop("closeDelay");
    start(closeDelay(delay), "closeDelay");
}

engine::Routine PopupScript::closeDelay(double delay)
{
    backgroundButton->setInteractable(false);
    co_await engine::Seconds{delay};
    backgroundButton->setInteractable(true);
}

#include "moc_PopupScript.cpp"
