#include "ChestsWindow.h"

#include "EssentialPopup.h"

#include "Localizer.h"

#include "Durations.h"
#include "Globals.h"
#include "Main.h"
#include "PopupScript.h"
#include "TutorialManager.h"

void ChestsWindow::onCreate()
{
    connect(liberatorCard, &engine::Pressable::clicked, this,
            [this] { SelectEssential(EssentialType::Liberator); });
    connect(locksmithCard, &engine::Pressable::clicked, this,
            [this] { SelectEssential(EssentialType::Locksmith); });
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) { Q_EMIT changed(); });
}

void ChestsWindow::onEnable()
{
    Init();
}

void ChestsWindow::Init()
{
    liberator_ = Essentials::card(EssentialType::Liberator, Essentials::savedLevel(EssentialType::Liberator));
    locksmith_ = Essentials::card(EssentialType::Locksmith, Essentials::savedLevel(EssentialType::Locksmith));
    const ShopData& shop = Globals::shopData();
    deals_ = static_cast<int>(shop.chest_cards.size() + (shop.drop_cards ? shop.drop_cards->size() : 0));
    Q_EMIT changed();
    stop("NewDealTimer");
    start(NewDealTimer(shop.time_left), "NewDealTimer");
}

engine::Routine ChestsWindow::NewDealTimer(int time)
{
    for (;;) {
        // Once the renewal is due the label waits on it rather than counting below nothing.
        newDeal_ = engine::Localizer::instance()
                       .tr(QStringLiteral("vendor.new_deal"))
                       .replace(QLatin1String("%1"),
                                QString::fromStdString(rules::Util::valToTime(std::max(0, time))));
        Q_EMIT changed();
        co_await engine::Seconds{1};
        --time;
    }
}

EssentialCard& ChestsWindow::cardOf(EssentialType type)
{
    return type == EssentialType::Liberator ? liberator_ : locksmith_;
}

void ChestsWindow::SelectEssential(EssentialType type)
{
    const EssentialCard& card = cardOf(type);
    if (card.maxed) return;
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    if (type == EssentialType::Liberator && TutorialManager::tutorialStage() < liberatorTutorialStage) {
        popups->ShowInfoPopup(QStringLiteral("essentials.liberator.locked"),
                              QStringLiteral("essentials.liberator.locked.text"));
        return;
    }
    EssentialPopup* essentialPopup = EssentialPopup::instance();
    if (!PopupScript::present(essentialPopup ? essentialPopup->node() : nullptr, "EssentialPopup")) return;
    QPointer<ChestsWindow> self(this);
    essentialPopup->Init(card, [self, type] {
        if (self) self->EssentialNewLevel(type);
    });
    popups->ShowPopup(essentialPopup->node());
}

void ChestsWindow::EssentialNewLevel(EssentialType type)
{
    cardOf(type) = Essentials::card(type, Essentials::savedLevel(type));
    Q_EMIT changed();
}

QVariantMap ChestsWindow::view(const EssentialCard& card)
{
    const QString word =
        card.type == EssentialType::Liberator ? QStringLiteral("liberator") : QStringLiteral("locksmith");
    QVariantMap v;
    v.insert(QStringLiteral("title"), QStringLiteral("essentials.%1.title").arg(word));
    v.insert(QStringLiteral("art"), QStringLiteral("shop/%1.svg").arg(word));
    v.insert(QStringLiteral("level"), card.level);
    v.insert(QStringLiteral("maxed"), card.maxed);
    v.insert(QStringLiteral("price"), QString::number(card.price));
    v.insert(QStringLiteral("affordable"), Main::gem() >= card.price);
    v.insert(QStringLiteral("description"), QStringLiteral("essentials.%1.card%2").arg(word).arg(card.level));
    return v;
}

#include "moc_ChestsWindow.cpp"
