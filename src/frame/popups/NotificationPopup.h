#pragma once
// One info toast: its title and line fade in, rise a little, hold and fade out, and then the toast
// destroys itself. The newest toast is the instance; a newer one tells it to hide, and it then
// fades out twice as fast.

#include "BaseSingleton.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class NotificationPopup : public SINGLETON_BASE(NotificationPopup)
{
    Q_OBJECT
    QML_ELEMENT
    // The toast's node, whose opacity and scale it drives, with `title` and `description`.
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup REQUIRED)

public:
    explicit NotificationPopup(QObject* parent = nullptr);

    // The rise, as a share of the design height.
    static constexpr double moveDistanceRelative = 0.05;

    void ShowPopup(const QString& title, const QString& description);
    void Hide() { hide = true; }
    bool hiding() const { return hide; }

private:
    engine::Routine show();
    engine::Routine rise();

    QQuickItem* canvasGroup = nullptr;
    bool hide = false;
};
