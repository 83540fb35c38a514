#include "StoreSheet.h"

#include "ConfigParser.h"
#include "GameServices.h"
#include "GemPackItems.h"
#include "LocalStore.h"
#include "Node.h"
#include "Shop.h"
#include "SoundManager.h"

namespace {

// What a product is called on the sheet: a gem pack's name, the monthly card, a bundle.
std::pair<QString, QString> describe(const std::string& id)
{
    const rules::Row* row = ConfigParser::inAppProducts.find(id);
    const std::string kind = row && row->size() > 3 ? (*row)[3] : "pack";
    if (kind == "monthly")
        return {QStringLiteral("shop.monthly.title"), QStringLiteral("shop/monthly-card-active.svg")};
    if (kind == "bundle") return {QStringLiteral("shop.bundle.sheet"), QStringLiteral("icons/chest.svg")};
    if (auto settings = GemPackItems::GetItemSettings(id))
        return {QString::fromLatin1(settings->name), QString::fromLatin1(settings->image)};
    return {QStringLiteral("shop.pack.gems"), QStringLiteral("shop/gems-1.svg")};
}

} // namespace

void StoreSheet::onCreate()
{
    connect(buyButton, &engine::Pressable::clicked, this, [this] { answer(true); });
    connect(cancelButton, &engine::Pressable::clicked, this, [this] { answer(false); });
}

StoreSheet::StoreSheet(QObject* parent) : Behaviour(parent)
{
    if (platform::LocalStore* store = GameServices::store())
        store->setSheet([this](const platform::StoreProduct& product, std::function<void(bool)> answer) {
            // A sheet still up is cancelled by the next one.
            if (answer_) answer_(false);
            answer_ = std::move(answer);
            auto [name, image] = describe(product.id);
            product_ = name;
            image_ = image;
            // As the shop's own buttons write it, in the player's decimal mark, not the store's
            // "$4.99", which reads wrong in a German or Russian line.
            price_ = Shop::moneyText(product.price, product.isoCurrencyCode);
            Q_EMIT changed();
            engine::Node::setActive(node(), true);
            SoundManager::PlaySound(SoundType::Popup);
        });
}

StoreSheet::~StoreSheet()
{
    if (platform::LocalStore* store = GameServices::store()) store->setSheet(nullptr);
    if (answer_) answer_(false);
}

void StoreSheet::answer(bool approved)
{
    engine::Node::setActive(node(), false);
    auto answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(approved);
}

#include "moc_StoreSheet.cpp"
