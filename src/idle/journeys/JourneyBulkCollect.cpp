#include "JourneyBulkCollect.h"

#include "Globals.h"
#include "Localizer.h"
#include "Node.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"

void JourneyBulkCollect::onCreate()
{
    // It comes up with the scene so that the journeys find it, and waits hidden.
    claimInstance();
    engine::Node::setActive(node(), false);
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) { redraw(); });
}

void JourneyBulkCollect::onUpdate()
{
    // A purchase on its way answered or refused lets its gems go: the fee's red follows at once.
    if (affordable() != shownAffordable_) redraw();
}

void JourneyBulkCollect::redraw()
{
    shownAffordable_ = affordable();
    Q_EMIT changed();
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
    redraw();
    if (PopupScript* popups = PopupScript::instance()) popups->ShowPopup(node());
}

bool JourneyBulkCollect::affordable() const
{
    // Weighed as its tap weighs it: what purchases on their way hold is not there to pay with.
    return Shop::gemsAtHand() >= gemCost_;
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
