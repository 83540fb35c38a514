/*
 * Picks two gem cards for a shortage and, once a pack bought from them is granted, hides the popup
 * and runs the refused purchase again. Init stores the retry, counts a new showing and builds the
 * card list; purchaseGemPack remembers that count and compares it when the grant arrives. Calling
 * Init again therefore cuts off the retry of a purchase begun earlier.
 */
#include "NotEnoughGemsPopup.h"

#include "GemPackItems.h"
#include "Globals.h"
#include "NavigationScript.h"
#include "Node.h"
#include "PacksPanelScript.h"
#include "PopupScript.h"
#include "ShopTabsScript.h"
#include "SoundManager.h"

#include <algorithm>
#include <limits>

void NotEnoughGemsPopup::onCreate()
{
    connect(closeButton, &engine::Pressable::clicked, this, &NotEnoughGemsPopup::Hide);
    connect(shopButton, &engine::Pressable::clicked, this, &NotEnoughGemsPopup::GoToShop);
}

// Like the slot and exchange popups it has no shared background, only its own close control.
void NotEnoughGemsPopup::Show()
{
    engine::Node::setActive(node(), true);
    SoundManager::PlaySound(SoundType::Popup);
}

void NotEnoughGemsPopup::Hide()
{
    engine::Node::setActive(node(), false);
}

std::pair<int, int> NotEnoughGemsPopup::chooseOffers(const ShopData& shop, int g)
{
    const auto& cards = shop.gem_cards;
    // The fewest gems above g among the cards that pass, else the most gems among `fallback`.
    auto pick = [&](auto passes, auto fallback) {
        // With cards of 50, 100 and 300 gems and g at 100, the 100 card fails the strict
        // comparison and 300 is taken; at 500 no card passes and the second loop also gives 300.
        // Of equal cards the first wins, and -1 means that no card was allowed.
        int best = -1;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (passes(i) && cards[i].gems > g && (best < 0 || cards[i].gems < cards[best].gems))
                best = static_cast<int>(i);
        if (best >= 0) return best;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (fallback(i) && (best < 0 || cards[i].gems > cards[best].gems)) best = static_cast<int>(i);
        return best;
    };
    // The fallback takes a card with or without a label, so the offer can be a plain card when no
    // labelled one exceeds g.
    const int offer =
        pick([&](std::size_t i) { return !cards[i].label.empty(); }, [](std::size_t) { return true; });
    // The card already taken as the offer is barred from both passes, so the two never coincide;
    // with a single card this index is -1.
    const int regular =
        pick([&](std::size_t i) { return cards[i].label.empty() && static_cast<int>(i) != offer; },
             [&](std::size_t i) { return static_cast<int>(i) != offer; });
    return {offer, regular};
}

int NotEnoughGemsPopup::mainOffer(const ShopData& shop, int first, int second, int g)
{
    // With at most one real card, the larger index is that card, or -1 if both are absent.
    if (first < 0 || second < 0) return std::max(first, second);
    const auto& a = shop.gem_cards.at(static_cast<std::size_t>(first));
    const auto& b = shop.gem_cards.at(static_cast<std::size_t>(second));
    const bool aCovers = a.gems >= g;
    const bool bCovers = b.gems >= g;
    if (aCovers != bCovers) return aCovers ? first : second;
    if (aCovers && a.price != b.price) return a.price < b.price ? first : second;
    return a.gems >= b.gems ? first : second;
}

void NotEnoughGemsPopup::Init(int amountOfGems, std::function<void()> onSuccess)
{
    amountOfGems_ = amountOfGems;
    onSuccessPurchase = std::move(onSuccess);
    ++showing_;
    offers_.clear();
    const ShopData& shop = Globals::shopData();
    const auto [offer, regular] = chooseOffers(shop, amountOfGems);
    const int main = mainOffer(shop, offer, regular, amountOfGems);
    for (int id : {regular, offer}) {
        if (id < 0) continue;
        QVariantMap card = GemPackItems::packCard(shop, id);
        card["main"] = id == main;
        offers_.push_back(card);
    }
    Q_EMIT changed();
}

void NotEnoughGemsPopup::purchaseGemPack(int id)
{
    QPointer<NotEnoughGemsPopup> self(this);
    PacksPanelScript::purchaseGemPack(
        id,
        [self, showing = showing_] {
            // A pack granted once the player has closed the popup, or opened it for something
            // else, buys nothing the player left: the gems are simply theirs.
            if (!self || !self->isActiveAndEnabled() || self->showing_ != showing) return;
            // The retry is taken first: it may open this popup afresh.
            std::function<void()> retry = std::move(self->onSuccessPurchase);
            // A moved-from std::function holds an unspecified value, so it is emptied by hand
            // before the retry can store a new one.
            self->onSuccessPurchase = nullptr;
            self->Hide();
            if (retry) retry();
        },
        nullptr);
}

void NotEnoughGemsPopup::GoToShop()
{
    Hide();
    NavigationScript* navigation = NavigationScript::instance();
    if (navigation && !navigation->shopShown()) navigation->onShopClick();
    if (ShopTabsScript* tabs = ShopTabsScript::instance()) tabs->onPacksClick();
}

#include "moc_NotEnoughGemsPopup.cpp"
