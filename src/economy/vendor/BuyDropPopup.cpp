#include "BuyDropPopup.h"

#include "Globals.h"
#include "Main.h"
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
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) { Q_EMIT changed(); });
}

void BuyDropPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
}

void BuyDropPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
}

void BuyDropPopup::Init(const ChestsWindow::DropLook& look, int price)
{
    look_ = look;
    price_ = price;
    Q_EMIT changed();
}

void BuyDropPopup::AddButtonClickEvent(std::function<void()> onClick)
{
    onClick_ = std::move(onClick);
}

QString BuyDropPopup::price() const
{
    return QString::fromStdString(rules::Util::valToText(price_));
}

bool BuyDropPopup::affordable() const
{
    return Shop::gemsAtHand() >= price_;
}

#include "moc_BuyDropPopup.cpp"
