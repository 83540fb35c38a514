#include "PopupScript.h"

#include "ExitGamePopup.h"
#include "Node.h"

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

void PopupScript::ShowExitPopup()
{
    showUnderBackground(exitPopup->node());
}

void PopupScript::ShowNoConnection()
{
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
    for (QQuickItem* child : background->childItems())
        setActive(child, false);
    setActive(background, false);
}

#include "moc_PopupScript.cpp"
