#include "PopupScript.h"

#include "ExitGamePopup.h"

#include "Loop.h"
#include "Node.h"
#include "SoundManager.h"
#include <algorithm>

namespace {

void setActive(QQuickItem* item, bool active)
{
    engine::Node::setActive(item, active);
}

bool isActive(QQuickItem* item)
{
    if (auto* node = qobject_cast<engine::Node*>(item)) return node->active();
    return item && item->isVisible();
}

} // namespace

void PopupScript::onCreate()
{
    instance_ = this;
    // A tap beside the popups closes them all.
    connect(backgroundButton, &engine::Pressable::clicked, this, &PopupScript::CloseAll);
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
    toast->setProperty("title", title);
    toast->setProperty("description", description);
    SoundManager::PlaySound(SoundType::Info);
    stop("ShowToast");
    start(ShowToast(), "ShowToast");
}

engine::Routine PopupScript::ShowToast()
{
    constexpr double fadeInSeconds = 0.35;
    constexpr double holdSeconds = 1.35;
    constexpr double fadeOutSeconds = 0.75;
    // The rise, as a share of the design height.
    constexpr double riseShare = 0.05;
    constexpr double designHeight = 1334;
    constexpr double smallest = 0.8;

    const double restY = toast->y();
    toastRestY_ = restY;
    setActive(toast, true);
    double shown = toast->opacity() >= 1.0 ? 1.0 : 0.0;
    double elapsed = 0;
    const double total = fadeInSeconds + holdSeconds + fadeOutSeconds;
    while (elapsed < total) {
        co_await engine::EndOfFrame{};
        const double dt = engine::Loop::instance().deltaTime();
        elapsed += dt;
        if (elapsed < fadeInSeconds)
            shown = std::min(1.0, shown + dt / fadeInSeconds);
        else if (elapsed < fadeInSeconds + holdSeconds)
            shown = 1.0;
        else
            shown = std::max(0.0, 1.0 - (elapsed - fadeInSeconds - holdSeconds) / fadeOutSeconds);
        toast->setOpacity(shown);
        toast->setScale(elapsed < fadeInSeconds ? smallest + (1.0 - smallest) * shown : 1.0);
        toast->setY(restY - riseShare * designHeight * std::min(1.0, elapsed / total));
    }
    hideToast();
}

void PopupScript::hideToast()
{
    toast->setOpacity(0);
    toast->setY(toastRestY_);
    setActive(toast, false);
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
    return isActive(noConnectionPopup);
}

void PopupScript::CloseAll()
{
    // A toast closed with the rest is gone, not merely hidden.
    if (running("ShowToast")) {
        stop("ShowToast");
        hideToast();
    }
    for (QQuickItem* child : background->childItems())
        setActive(child, false);
    setActive(background, false);
}

#include "moc_PopupScript.cpp"
