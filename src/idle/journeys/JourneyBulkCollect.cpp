#include "JourneyBulkCollect.h"

#include "Globals.h"
#include "Localizer.h"
#include "Node.h"
#include "PopupScript.h"
#include "SoundManager.h"

void JourneyBulkCollect::onCreate()
{
    // It comes up with the scene so that the journeys find it, and waits hidden.
    claimInstance();
    engine::Node::setActive(node(), false);
}

void JourneyBulkCollect::onDestroy()
{
    releaseInstance();
}

void JourneyBulkCollect::Init(int gemCost, int count, std::function<void()> purchase)
{
    gemCost_ = gemCost;
    purchase_ = std::move(purchase);
    description_ = engine::Localizer::instance()
                       .tr(QStringLiteral("journeys.bulk.offer"))
                       .replace(QStringLiteral("{0}"), QString::number(count));
    Q_EMIT changed();
    if (PopupScript* popups = PopupScript::instance()) popups->ShowPopup(node());
}

bool JourneyBulkCollect::affordable() const
{
    return Globals::gem() >= gemCost_;
}

void JourneyBulkCollect::OnPurchase()
{
    SoundManager::PlaySound(SoundType::Button);
    std::function<void()> purchase = std::move(purchase_);
    purchase_ = nullptr;
    if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
    if (purchase) purchase();
}

#include "moc_JourneyBulkCollect.cpp"
