#include "InitialConsentPopup.h"

#include "Node.h"

#include "AppServices.h"
#include "GameServices.h"
#include "InGameTutorial.h"
#include "SavingSystem.h"

#include <QtCore/QUrl>

#ifndef BRINDLEMARK_LINK_PRIVACY
#define BRINDLEMARK_LINK_PRIVACY ""
#endif
#ifndef BRINDLEMARK_LINK_TERMS
#define BRINDLEMARK_LINK_TERMS ""
#endif

namespace {

void openPage(const char* address)
{
    GameServices::app().openUrl(QUrl(QString::fromLatin1(address)));
}

} // namespace

bool InitialConsentPopup::accepted()
{
    return SavingSystem::LoadBool(acceptedKey, false);
}

void InitialConsentPopup::onCreate()
{
    connect(privacyButton, &engine::Pressable::clicked, this, &InitialConsentPopup::OnPrivacyClick);
    connect(termsButton, &engine::Pressable::clicked, this, &InitialConsentPopup::OnTermsClick);
    connect(acceptButton, &engine::Pressable::clicked, this, &InitialConsentPopup::OnAcceptClick);
}

void InitialConsentPopup::onEnable()
{
    if (secondPart) engine::Node::setActive(secondPart, true);
}

void InitialConsentPopup::onDisable()
{
    if (secondPart) engine::Node::setActive(secondPart, false);
}

void InitialConsentPopup::OnPrivacyClick()
{
    openPage(BRINDLEMARK_LINK_PRIVACY);
}

void InitialConsentPopup::OnTermsClick()
{
    openPage(BRINDLEMARK_LINK_TERMS);
}

void InitialConsentPopup::OnAcceptClick()
{
    // Saved before the popup closes, so that a restart right after does not ask again.
    SavingSystem::SaveBool(acceptedKey, true);
    // The opening battle, when it asked itself, brings the guide and his first words back.
    InGameTutorial::OnClickAcceptTerms();
    engine::Node::setActive(node(), false);
}

#include "moc_InitialConsentPopup.cpp"
