#pragma once
// The player's name, entered in one popup: on the options screen a rename costs 50 gems, paid
// through the service before the name changes. The name is plain text of at most `maxNameLength`
// characters; control characters are dropped. While a payment is out, further taps are ignored.

#include "Behaviour.h"
#include "Lifetime.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class EnterNamePopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The text field; its "text" is the name being typed.
    Q_PROPERTY(QQuickItem* inputField MEMBER inputField REQUIRED)
    Q_PROPERTY(engine::Pressable* confirmButton MEMBER confirmButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(engine::Pressable* dark MEMBER dark REQUIRED)
    // The tutorial's name entry: the first name is free, a blank one is not taken, and Return,
    // Enter or End (once the cursor is at the end) give it too.
    Q_PROPERTY(bool tutorialEntry MEMBER tutorialEntry)
    // Whether the gems cover a rename: its price is drawn red when they do not.
    Q_PROPERTY(bool affordable READ affordable NOTIFY affordableChanged)

public:
    static constexpr int renamePrice = 50;
    static constexpr int maxNameLength = 24;

    explicit EnterNamePopup(QObject* parent = nullptr) : Behaviour(parent) {}

    // The text as the player typed it, without control characters and cut to the longest name.
    static QString plainName(const QString& typed);

    void ApplyNewName();
    Q_SLOT void finishTutorialEntry();
    void Dismiss();

    bool affordable() const { return affordable_; }
    Q_SIGNAL void affordableChanged();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    QQuickItem* inputField = nullptr;
    engine::Pressable* confirmButton = nullptr;
    engine::Pressable* closeButton = nullptr;
    engine::Pressable* dark = nullptr;
    bool tutorialEntry = false;
    bool paying_ = false;
    bool affordable_ = true;
    engine::Lifetime listener_;

    void setAffordable(bool affordable);
};
