#pragma once
// The popup host: every popup of the game is a child of the host's node, beside one shared dimmed
// background; there is no stack and no queue. An opener activates its popup (most of them with the
// background too) and leaves the others alone; a tap on the background closes everything at once.
// Toasts are made per message from a template and end by themselves. The no-connection popup is
// always drawn above the rest.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class ExitGamePopup;
class MiniExplanationPopup;
Q_MOC_INCLUDE("ExitGamePopup.h")
Q_MOC_INCLUDE("MiniExplanationPopup.h")

class PopupScript : public engine::Behaviour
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
    Q_PROPERTY(bool somePopupActive READ somePopupActive)

public:
    explicit PopupScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // The template each toast is made from.
    static constexpr const char* informPopupPrefab = "Toast";
    // How long the host's explanation bubble stays.
    static constexpr double miniExplanationSeconds = 3;

    // The host of the game scene, or none outside it.
    static PopupScript* instance() { return instance_; }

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
    void HideMiniExplanationPopup();
    void ShowWelcomeBackScreenPopup();
    QQuickItem* welcomeBackScreen() const { return welcomeBackScreenPopup; }

    // Closes every child of the host, the background and any toast among them.
    Q_INVOKABLE void onClick();
    void CloseAll() { onClick(); }
    // True while any child of the host is active by itself, the background alone included.
    bool somePopupActive() const;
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
    void onDestroy() override;

private:
    void showUnderBackground(QQuickItem* popup);
    engine::Routine closeDelay(double delay);

    QQuickItem* background = nullptr;
    ExitGamePopup* exitPopup = nullptr;
    QQuickItem* noConnectionPopup = nullptr;
    engine::Pressable* noConnectionClose = nullptr;
    engine::Pressable* backgroundButton = nullptr;
    QQuickItem* infoLarge = nullptr;
    MiniExplanationPopup* miniExplanationPopup = nullptr;
    QQuickItem* welcomeBackScreenPopup = nullptr;
    QPointer<QQuickItem> lastInformPopup_;

    static inline QPointer<PopupScript> instance_;
};
