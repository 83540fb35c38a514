#pragma once
// The popup host: every popup of the game is a child of one dimmed background, with no stack. A tap
// on the background closes them all. The no-connection popup is always drawn above the rest.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class ExitGamePopup;
Q_MOC_INCLUDE("ExitGamePopup.h")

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
    Q_PROPERTY(QQuickItem* toast MEMBER toast REQUIRED)

public:
    explicit PopupScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // The host of the game scene, or none outside it.
    static PopupScript* instance() { return instance_; }

    // The short toast that every locked-feature and not-enough message uses: it fades in, rises a
    // little, holds and fades out by itself. A newer toast takes the place of the one showing.
    void ShowInfoPopup(const QString& title, const QString& description);
    void ShowExitPopup();
    void ShowNoConnection(bool closable = false);
    void HideNoConnection();
    bool noConnectionShown() const;
    // Shows a popup that lies under the background; the background's tap closes it with the rest.
    void ShowPopup(QQuickItem* popup) { showUnderBackground(popup); }
    // Closes every popup under the background, and the background with them.
    void CloseAll();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void showUnderBackground(QQuickItem* popup);
    engine::Routine ShowToast();
    void hideToast();

    QQuickItem* background = nullptr;
    ExitGamePopup* exitPopup = nullptr;
    QQuickItem* noConnectionPopup = nullptr;
    engine::Pressable* noConnectionClose = nullptr;
    engine::Pressable* backgroundButton = nullptr;
    QQuickItem* toast = nullptr;
    double toastRestY_ = 0;

    static inline QPointer<PopupScript> instance_;
};
