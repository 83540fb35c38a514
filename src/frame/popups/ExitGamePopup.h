#pragma once
// Asks whether to leave the game when the back key is pressed. Yes sends the last state report and
// quits once it is answered, or once it has had its time, so a lost connection never traps the
// player; meanwhile the question stays up with Yes shown at work. No closes the popup alone and lets
// the game go on as it was. The tutorial's guide comes to
// stand at the lower left, or a guide who was speaking in a lesson holds his words; either way he
// waits in his own layer under the question's dark, so that the question alone stands lit, and what
// he was saying comes back on No.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class ExitGamePopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* yesButton MEMBER yesButton REQUIRED)
    Q_PROPERTY(engine::Pressable* noButton MEMBER noButton REQUIRED)
    // Whether Yes is shut, as it is through the opening battle: the popup says so rather than
    // offer a button that does nothing.
    Q_PROPERTY(bool leaveLocked READ leaveLocked NOTIFY leaveLockedChanged)
    // Yes was pressed and the game waits for its last report before it quits.
    Q_PROPERTY(bool leaving READ leaving NOTIFY leavingChanged)

public:
    explicit ExitGamePopup(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnClickYes();
    void OnClickNo();
    bool leaveLocked() const { return leaveLocked_; }
    bool leaving() const { return leaving_; }

Q_SIGNALS:
    void leaveLockedChanged();
    void leavingChanged();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    engine::Routine QuitWhenReported();
    void setLeaving(bool leaving);

    engine::Pressable* yesButton = nullptr;
    engine::Pressable* noButton = nullptr;
    bool leaving_ = false;
    bool leaveLocked_ = false;
    // Main::running as Yes found it, for No to give back.
    bool wasRunning_ = false;
    // Yes has ended the game: its last report answered, or its wait run out.
    bool quitAsked_ = false;
    // Whether the guide was showing when the popup opened, and the tutorial's dark overlay.
    bool merlinWasActive = false;
    bool overlayWasShown = false;
};
