#pragma once
// The gem packs' pictures and names, found by a part of their product id, and how a pack card
// writes its amounts and prices.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <optional>
#include <string>
#include <string_view>

struct ShopData;

namespace GemPackItems {

struct GemPackSettings
{
    std::string_view id;
    // The pack's picture under the art folder, and its name's label key.
    const char* image;
    const char* name;
};

// The first entry whose id occurs in the product id; none when no entry matches.
std::optional<GemPackSettings> GetItemSettings(std::string_view productId);

// "x" and the number below 20; otherwise the number, with a blank before its last three digits
// once it is longer than four ("12 500").
QString amountText(double amount);

// The number before the first blank of a price text ("4.99 USD" is 4.99); 0 when there is none.
double priceValue(const QString& priceText);

// The product whose full price a discounted pack shows struck through: its id cut before the last
// "_" ("gems_chest_sale" is sold at the price of "gems_chest").
std::string baseProductId(const std::string& productId);

// One pack card of gem card `id` of the record: picture, title, amounts, prices, banner.
QVariantMap packCard(const ShopData& shop, int id);

} // namespace GemPackItems
