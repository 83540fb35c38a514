#include "BuyDropPopup.h"

#include "Globals.h"
#include "Main.h"
#include "Node.h"
#include "NumberText.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"

void BuyDropPopup::onCreate()
{
    connect(purchaseButton, &engine::Pressable::clicked, this, [this] {
        // A copy: the action may open another popup over this one, which replaces it.
        if (auto action = onClick_) action();
    });
    connect(closeButton, &engine::Pressable::clicked, this, [] {
        if (PopupScript* popups = PopupScript::instance()) popups->onClick();
    });
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) { redraw(); });
}

void BuyDropPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
}

void BuyDropPopup::onUpdate()
{
    // A purchase on its way answered or refused lets its gems go: the price's red follows at once.
    if (affordable() != shownAffordable_) redraw();
}

void BuyDropPopup::redraw()
{
    shownAffordable_ = affordable();
    Q_EMIT changed();
}

void BuyDropPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
}

void BuyDropPopup::Init(const ChestsWindow::DropLook& look, int price, int id)
{
    look_ = look;
    price_ = price;
    id_ = id;
    redraw();
}

void BuyDropPopup::AddButtonClickEvent(std::function<void()> onClick)
{
    onClick_ = std::move(onClick);
}

QString BuyDropPopup::price() const
{
    return QString::fromStdString(rules::Util::valToText(price_));
}

bool BuyDropPopup::shows(int id) const
{
    return id_ == id && engine::Node::activeInHierarchy(node());
}

bool BuyDropPopup::ownOnItsWay() const
{
    return Shop::buyingDrop(id_);
}

bool BuyDropPopup::affordable() const
{
    // Its own purchase on its way was weighed at the tap and holds its price itself: the price
    // keeps the look it was paid with while the button waits on the answer.
    return ownOnItsWay() || Shop::gemsAtHand() >= price_;
}

#include "moc_BuyDropPopup.cpp"
