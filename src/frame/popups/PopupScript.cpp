#include "PopupScript.h"

#include "ExitGamePopup.h"
#include "Log.h"
#include "MiniExplanationPopup.h"
#include "Node.h"
#include "NotificationPopup.h"
#include "ObjectTemplate.h"
#include "SoundManager.h"

#include <fmt/format.h>

namespace {

void setActive(QQuickItem* item, bool active)
{
    engine::Node::setActive(item, active);
}

bool activeSelf(QQuickItem* item)
{
    if (auto* node = qobject_cast<engine::Node*>(item)) return node->active();
    return item && item->isVisible();
}

NotificationPopup* toastOf(QQuickItem* item)
{
    return item->findChild<NotificationPopup*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void PopupScript::onCreate()
{
    instance_ = this;
    connect(noConnectionClose, &engine::Pressable::clicked, this, &PopupScript::HideNoConnection);
}

void PopupScript::onDestroy()
{
    if (instance_ == this) instance_ = nullptr;
}

void PopupScript::showUnderBackground(QQuickItem* popup)
{
    setActive(background, true);
    setActive(popup, true);
}

void PopupScript::ShowInfoPopup(const QString& title, const QString& description)
{
    if (NotificationPopup::Instance) NotificationPopup::Instance->Hide();
    static const auto prefab = ObjectTemplate::find(informPopupPrefab);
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
    showUnderBackground(exitPopup->node());
}

void PopupScript::ShowNoConnection(bool closable)
{
    setActive(noConnectionClose, closable);
    // Last among its siblings, so it covers every other popup.
    if (QQuickItem* parent = noConnectionPopup->parentItem()) {
        const auto siblings = parent->childItems();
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

void PopupScript::ShowMiniExplanationPopup(QPointF position, QSizeF size, bool pointerOnTop,
                                           const QString& title, const QString& description)
{
    setActive(miniExplanationPopup->node(), true);
    miniExplanationPopup->Show(position, size, pointerOnTop, title, description, miniExplanationSeconds,
                               Qt::AlignLeft | Qt::AlignTop);
}

QQuickItem* PopupScript::exitPopupItem() const
{
    return exitPopup ? exitPopup->node() : nullptr;
}

void PopupScript::HideMiniExplanationPopup()
{
    setActive(miniExplanationPopup->node(), false);
}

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

void PopupScript::showAdPopup()
{
    if (present(adPopup, "AdPopup")) showUnderBackground(adPopup);
}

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
    for (QQuickItem* child : node()->childItems()) {
        // A toast closed with the rest is gone, not merely hidden.
        setActive(child, false);
        if (toastOf(child)) engine::Loop::instance().destroyLater(child);
    }
}

bool PopupScript::somePopupActive() const
{
    const auto children = node()->childItems();
    return std::any_of(children.begin(), children.end(), activeSelf);
}

void PopupScript::EnableCloseAfter(double delay)
{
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
