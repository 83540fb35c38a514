#pragma once
// One red dot, made from the badge template as the last child of the button it marks. A number
// badge counts how many things wait behind the button; an exclamation sits on the very thing
// concerned and goes by itself once the player has had it fully on screen for a moment.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class ButtonNotificationScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The badge's node, whose `count` it writes and whose `fading` starts its fade.
    Q_PROPERTY(QQuickItem* badge MEMBER badge REQUIRED)

public:
    enum class NotificationType
    {
        Number = 0,
        Exclamation = 1
    };

    explicit ButtonNotificationScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // How long a seen exclamation fades before it is gone.
    static constexpr double fadeSeconds = 2.5;

    // The badge of a node made from the template, or none.
    static ButtonNotificationScript* of(const QQuickItem* item);

    void SetType(NotificationType type);
    void IncreaseCounter();
    // One thing fewer; the last one takes the badge away.
    void DecreaseCounter();

    NotificationType notificationType() const { return notificationType_; }
    int counter() const { return counter_; }
    // The text the badge shows.
    QString text() const;

protected:
    void onUpdate() override;

private:
    void showText(const QString& text);
    bool fullyOnScreen() const;
    engine::Routine fade();

    QQuickItem* badge = nullptr;
    NotificationType notificationType_ = NotificationType::Number;
    int counter_ = 1;
    bool fading_ = false;
};
