/*
 * Runs a single badge: writes its text and decides when it goes. A number badge goes when its
 * count is lowered from one; an exclamation is looked at on each update and, once wholly on
 * screen, starts a fade that ends with the badge destroyed.
 */
#include "ButtonNotificationScript.h"

#include "Loop.h"
#include "Node.h"
#include "Util.h"

#include <QtQuick/QQuickWindow>

namespace {
const QString exclamation = QStringLiteral("!");
} // namespace

ButtonNotificationScript* ButtonNotificationScript::of(const QQuickItem* item)
{
    return item ? item->findChild<ButtonNotificationScript*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ButtonNotificationScript::SetType(NotificationType type)
{
    notificationType_ = type;
    if (type == NotificationType::Exclamation) {
        showText(exclamation);
    } else {
        // A new number badge already stands for one thing, so whoever makes it doesn't raise the
        // count as well.
        counter_ = 1;
        showText(QString::number(counter_));
    }
}

void ButtonNotificationScript::IncreaseCounter()
{
    ++counter_;
    showText(QString::number(counter_));
}

void ButtonNotificationScript::DecreaseCounter()
{
    // The count stops at 1, so the text never reads 0 while the badge waits to be destroyed.
    if (counter_ <= 1) {
        engine::Loop::instance().destroyLater(badge);
        return;
    }
    --counter_;
    showText(QString::number(counter_));
}

QString ButtonNotificationScript::text() const
{
    return badge->property("count").toString();
}

void ButtonNotificationScript::showText(const QString& text)
{
    badge->setProperty("count", text);
}

// Seen means shown and wholly inside the window: a badge on a hidden panel waits for the panel.
bool ButtonNotificationScript::fullyOnScreen() const
{
    QQuickWindow* window = badge->window();
    if (!window || !engine::Node::activeInHierarchy(badge) || !badge->isVisible()) return false;
    const QQuickItem* screen = window->contentItem();
    return Util::CountCornersVisibleFrom(badge, QRectF(0, 0, screen->width(), screen->height()), screen);
}

void ButtonNotificationScript::onUpdate()
{
    if (fading_ || notificationType_ != NotificationType::Exclamation || !fullyOnScreen()) return;
    // Set before the routine starts, so the next updates return above and can't start a second
    // fade.
    fading_ = true;
    start(fade(), "Fade");
}

engine::Routine ButtonNotificationScript::fade()
{
    badge->setProperty("fading", true);
    co_await engine::Seconds{fadeSeconds};
    engine::Loop::instance().destroyLater(badge);
}

#include "moc_ButtonNotificationScript.cpp"
