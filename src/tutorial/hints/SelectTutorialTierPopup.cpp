/*
 * Each of the three answer buttons is wired to its own slot, which passes a fixed tier to choose.
 * That hands the tier to the tutorial director first and then deactivates the popup's node.
 */
#include "SelectTutorialTierPopup.h"

#include "InGameTutorial.h"
#include "Node.h"
#include "TutorialManager.h"

void SelectTutorialTierPopup::onCreate()
{
    // Connected here and not in the constructor, where the three button pointers are still null.
    connect(tier1, &engine::Pressable::clicked, this, &SelectTutorialTierPopup::SelectTier1);
    connect(tier2, &engine::Pressable::clicked, this, &SelectTutorialTierPopup::SelectTier2);
    connect(tier3, &engine::Pressable::clicked, this, &SelectTutorialTierPopup::SelectTier3);
}

void SelectTutorialTierPopup::SetText(const QString& text)
{
    description->setProperty("content", text);
}

// Whichever copy of the question was answered goes away with the answer.
void SelectTutorialTierPopup::choose(TutorialTier tier)
{
    InGameTutorial::SelectTierLevel(tier);
    engine::Node::setActive(node(), false);
}

void SelectTutorialTierPopup::SelectTier1()
{
    choose(TutorialTier::None);
}

void SelectTutorialTierPopup::SelectTier2()
{
    choose(TutorialTier::Partial);
}

void SelectTutorialTierPopup::SelectTier3()
{
    choose(TutorialTier::Full);
}

#include "moc_SelectTutorialTierPopup.cpp"
