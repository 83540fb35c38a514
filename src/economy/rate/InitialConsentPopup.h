#pragma once
// Asked at every start until the player accepts the privacy policy and the terms of service, with a
// link to each; accepted once, it is never asked again.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class InitialConsentPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* privacyButton MEMBER privacyButton REQUIRED)
    Q_PROPERTY(engine::Pressable* termsButton MEMBER termsButton REQUIRED)
    Q_PROPERTY(engine::Pressable* acceptButton MEMBER acceptButton REQUIRED)
    // Shown while the popup is open.
    Q_PROPERTY(QQuickItem* secondPart MEMBER secondPart)

public:
    static constexpr const char* acceptedKey = "InitialConsentPopup";

    explicit InitialConsentPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    static bool accepted();

    void OnPrivacyClick();
    void OnTermsClick();
    void OnAcceptClick();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Pressable* privacyButton = nullptr;
    engine::Pressable* termsButton = nullptr;
    engine::Pressable* acceptButton = nullptr;
    QQuickItem* secondPart = nullptr;
};
