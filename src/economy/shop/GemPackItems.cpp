/*
 * Turns a gem card of the shop record into the map of texts and numbers that a pack card displays.
 * packCard first fills in the plain look, then lets the card's label change it: an OFF label
 * replaces the regular price with an old and a new one, a MORE label does the same to the amount.
 * The helpers keep no state, so a card is built afresh from the record and the store's prices at
 * each call.
 */
#include "GemPackItems.h"

#include "ConfigParser.h"
#include "Localizer.h"
#include "Shop.h"
#include "ShopData.h"

#include "NumberFormat.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <cmath>

namespace GemPackItems {

namespace {

// Searched from the top by substring, so "gems_chest_sale" finds "chest". A product id that
// contains two of these words takes the upper entry, which makes the order matter when an entry is
// added.
constexpr GemPackSettings itemSettings[] = {
    {"handful", "shop/gems-1.svg", "shop.pack.handful"},
    {"pouch", "shop/gems-2.svg", "shop.pack.pouch"},
    {"sack", "shop/gems-3.svg", "shop.pack.sack"},
    {"chest", "shop/gems-4.svg", "shop.pack.chest"},
    {"vault", "shop/gems-5.svg", "shop.pack.vault"},
    {"treasury", "shop/gems-6.svg", "shop.pack.treasury"},
};
constexpr double lowestPlainAmount = 20;
constexpr const char* discountBanner = "shop/Shop_Discount_Tag_Background_Horizontal.svg";
constexpr const char* moreBanner = "shop/Shop_Discount_Tag_Background_Horizontal_Blue.svg";

// The percentage that starts a label ("20% MORE" is 20); 0 without one.
double labelPercent(const std::string& label)
{
    const auto percent = label.find('%');
    if (percent == std::string::npos) return 0;
    // Text before the sign that does not parse as a number counts as 0, the same as a label
    // without a percentage.
    return rules::parseNumberText(label.substr(0, percent)).value_or(0);
}

// The banner in the player's language: the table's "20% MORE" and "25% OFF" are only its marks.
QString bannerText(const std::string& label, double percent)
{
    // OFF is tested first here and in packCard, so a label with both words is a discount in the
    // banner and in the prices alike.
    const bool off = label.find("OFF") != std::string::npos;
    // A label without a positive percentage, or with neither word, is shown as the table has it,
    // untranslated.
    if (percent <= 0 || (!off && label.find("MORE") == std::string::npos))
        return QString::fromStdString(label);
    return engine::Localizer::instance()
        .tr(QString::fromLatin1(off ? "vendor.off" : "shop.pack.more"))
        .replace(QStringLiteral("%1"), QString::number(percent));
}

} // namespace

std::optional<GemPackSettings> GetItemSettings(std::string_view productId)
{
    for (const GemPackSettings& settings : itemSettings)
        if (productId.find(settings.id) != std::string_view::npos) return settings;
    return std::nullopt;
}

QString amountText(double amount)
{
    if (amount < lowestPlainAmount)
        return QStringLiteral("x") +
               QString::fromStdString(rules::withDecimalMark(rules::numberText(amount)));
    QString text = QString::number(static_cast<qlonglong>(std::llround(amount)));
    // 1500 has four digits and stays "1500"; 12500 has five, so the blank goes in at position 2.
    if (text.size() > 4) text.insert(text.size() - 3, QLatin1Char(' '));
    return text;
}

double priceValue(const QString& priceText)
{
    // Read back in whichever decimal mark the language wrote it.
    const QString number =
        priceText.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.'));
    return rules::parseNumberText(number.toStdString()).value_or(0);
}

std::string baseProductId(const std::string& productId)
{
    // The cut is made whatever the last part says: "gems_chest" would become "gems". Call it only
    // for ids that carry a sale suffix.
    const auto cut = productId.rfind('_');
    return cut == std::string::npos ? productId : productId.substr(0, cut);
}

QVariantMap packCard(const ShopData& shop, int id)
{
    // A negative id becomes a huge index in the cast, so at() throws for it just as for one past
    // the end.
    const ShopData::GemCard& card = shop.gem_cards.at(static_cast<std::size_t>(id));
    QVariantMap view;
    view["id"] = id;
    view["product"] = QString::fromStdString(card.type);
    if (auto settings = GetItemSettings(card.type)) {
        view["image"] = QString::fromLatin1(settings->image);
        view["title"] = QString::fromLatin1(settings->name);
    } else {
        view["image"] = QStringLiteral("shop/gems-1.svg");
        view["title"] = QStringLiteral("shop.pack.gems");
    }
    const QString regular = Shop::priceText(card.type, card.price);
    // Every key gets a value before the label is looked at, so the card's view finds the same set
    // of keys for a plain pack and a marked one.
    view["banner"] = QString();
    view["bannerArt"] = QString();
    view["regularAmount"] = amountText(card.gems);
    view["oldAmount"] = QString();
    view["newAmount"] = QString();
    view["regularPrice"] = regular;
    view["oldPrice"] = QString();
    view["newPrice"] = QString();
    view["discount"] = false;
    // Price and gems stay the numbers actually charged and granted; the label branches below
    // change only how they are written.
    view["price"] = priceValue(regular);
    view["gems"] = card.gems;
    if (card.label.empty()) return view;

    const double percent = labelPercent(card.label);
    view["banner"] = bannerText(card.label, percent);
    if (card.label.find("OFF") != std::string::npos) {
        const std::string base = baseProductId(card.type);
        // The base product is passed by its id only when the store has metadata for it; otherwise
        // the text rests on the record's original_price.
        const QString old = Shop::GetInAppMetadata(base)
                                ? Shop::priceText(base, card.original_price)
                                : Shop::priceText(std::string(), card.original_price);
        view["bannerArt"] = QString::fromLatin1(discountBanner);
        view["regularPrice"] = QString();
        view["oldPrice"] = old;
        view["newPrice"] = regular;
        view["discount"] = true;
    } else if (card.label.find("MORE") != std::string::npos) {
        view["bannerArt"] = QString::fromLatin1(moreBanner);
        // Without the gems before the bonus, they are what the percentage was added to.
        const double old =
            card.original_gems != 0 ? card.original_gems : std::round(card.gems / (1 + percent / 100.0));
        // For 1200 gems marked "20% MORE" with original_gems at 0, old is 1200 / 1.2 = 1000, and
        // the card shows "1000" next to "1200".
        view["regularAmount"] = QString();
        view["oldAmount"] = amountText(old);
        view["newAmount"] = amountText(card.gems);
    }
    return view;
}

} // namespace GemPackItems
