/*
 * Puts off the work of a shown screen to its next update, where the flag is cleared so that it
 * runs once per showing.
 */
#include "ButtonFocus.h"

#include "ButtonNotificationsAgent.h"

void ButtonFocus::onEnable()
{
    shown_ = true;
}

void ButtonFocus::onUpdate()
{
    if (!shown_) return;
    shown_ = false;
    for (const QVariant& anchor : reveal)
        ButtonNotificationsAgent::ShowNotification(qvariant_cast<QQuickItem*>(anchor));
    if (button) ButtonNotificationsAgent::OnFocus.emit(button);
}

void ButtonFocus::focus(QQuickItem* tapped)
{
    if (tapped) ButtonNotificationsAgent::OnFocus.emit(tapped);
}

#include "moc_ButtonFocus.cpp"
