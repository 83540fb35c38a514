#include "JourneyRequirements.h"

#include "Node.h"
#include "PopupScript.h"

void JourneyRequirements::onCreate()
{
    // It comes up with the scene so that the journeys find it, and waits hidden.
    claimInstance();
    engine::Node::setActive(node(), false);
}

void JourneyRequirements::onDestroy()
{
    releaseInstance();
}

void JourneyRequirements::Show(bool missing, const QString& stars, bool starsMet,
                               const QVariantList& requirements)
{
    missing_ = missing;
    stars_ = stars;
    starsMet_ = starsMet;
    requirements_ = requirements;
    Q_EMIT changed();
    if (PopupScript* popups = PopupScript::instance()) popups->ShowPopup(node());
}

#include "moc_JourneyRequirements.cpp"
