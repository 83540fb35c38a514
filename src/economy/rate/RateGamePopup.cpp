/*
 * Runs the rating dialogue as a small state machine: screen_ goes from Question to Gift or
 * Farewell, and a claimed gift raises the rate panel. Each showing starts over in onEnable. Every
 * change of step goes through block(), which signals the new state to QML and holds back accept
 * and decline for blockSeconds.
 */
#include "RateGamePopup.h"

#include "Node.h"
#include "Random.h"

#include "AppServices.h"
#include "DropResourceManager.h"
#include "GameServices.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "RateGameManager.h"
#include "SoundManager.h"

#include <QtCore/QUrl>

#ifndef BRINDLEMARK_LINK_STORE
#define BRINDLEMARK_LINK_STORE ""
#endif

namespace {

constexpr int fewestGemSprites = 5;
constexpr int mostGemSprites = 10;

} // namespace

void RateGamePopup::onCreate()
{
    connect(backgroundButton, &engine::Pressable::clicked, this, &RateGamePopup::OnClick);
    connect(likeButton, &engine::Pressable::clicked, this, &RateGamePopup::LoveBrk);
    connect(dislikeButton, &engine::Pressable::clicked, this, &RateGamePopup::HateBrk);
    connect(acceptButton, &engine::Pressable::clicked, this, &RateGamePopup::OnClickAccept);
    connect(declineButton, &engine::Pressable::clicked, this, &RateGamePopup::OnClickDecline);
}

void RateGamePopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
    screen_ = Question;
    ratePanel_ = false;
    giftAsked_ = false;
    // ReceiveGems turns this button off, and the same popup object can be shown again.
    backgroundButton->setInteractable(true);
    block();
}

void RateGamePopup::block()
{
    blockRaycast = true;
    Q_EMIT changed();
    // The timer of the step before must go first: for a step taken 0.4 seconds after it, that
    // timer would lift the block after 0.6 seconds instead of 1.
    stop("block");
    after(
        blockSeconds,
        [this] {
            blockRaycast = false;
            Q_EMIT changed();
        },
        "block");
}

void RateGamePopup::OnClick()
{
    if (ratePanel_) return;
    switch (screen_) {
    case Question:
        LoveBrk();
        break;
    case Gift:
        ReceiveGems();
        break;
    case Farewell:
        // Still eligible: asked again at the next stage that asks.
        close();
        break;
    }
}

void RateGamePopup::LoveBrk()
{
    // Only the question takes an answer, so a late tap cannot turn a farewell into a gift.
    if (screen_ != Question) return;
    screen_ = Gift;
    block();
}

void RateGamePopup::HateBrk()
{
    if (screen_ != Question) return;
    screen_ = Farewell;
    block();
}

void RateGamePopup::ReceiveGems()
{
    ratePanel_ = true;
    backgroundButton->setInteractable(false);
    block();
    // The panel is already up here, so a player paid earlier still gets the rating request.
    // giftAsked_ covers a request in this showing, the saved flag all later ones.
    if (giftAsked_ || RateGameManager::giftTaken()) return;
    giftAsked_ = true;
    NetworkHelper::GiveResources(
        "Gems", giftGems,
        [] {
            // The flag is saved only on success, so a failed grant can be asked for again at a
            // later showing. The callback captures nothing of the popup and can run after it has
            // closed.
            RateGameManager::setGiftTaken();
            Main::setGem(Main::gem() + giftGems);
            if (DropResourceManager::Instance)
                DropResourceManager::Instance->SpawnResourceCount(
                    "Gems", nullptr, engine::Random::cosmetic().range(fewestGemSprites, mostGemSprites + 1),
                    true, false);
        },
        [](const std::string&) {});
}

void RateGamePopup::OnClickAccept()
{
    if (blockRaycast || !ratePanel_) return;
    // Tapping accept counts as rated, since nothing here hears whether a rating was left.
    RateGameManager::setRatedAlready();
    GameServices::app().openUrl(QUrl(QString::fromLatin1(BRINDLEMARK_LINK_STORE)));
    close();
}

void RateGamePopup::OnClickDecline()
{
    if (blockRaycast || !ratePanel_) return;
    RateGameManager::setRatedAlready();
    close();
}

void RateGamePopup::close()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
    engine::Node::setActive(node(), false);
}

#include "moc_RateGamePopup.cpp"
