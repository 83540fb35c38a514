#pragma once
// What each store product delivers, read from the game's own products table (id, gems, price in
// US dollars, kind, and for a gem pack its label with the gems or price before it), so that what
// the shop's cards say is what the server grants.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class StoreRules
{
public:
    enum class Kind
    {
        // A gem pack the shop lists.
        Pack,
        // A pack the shop does not list: the full price of a discounted one.
        Base,
        MonthlyCard,
        Bundle
    };
    struct Product
    {
        std::string id;
        int gems = 0;
        double usd = 0;
        Kind kind = Kind::Pack;
        // "20% MORE", "25% OFF" or empty.
        std::string label;
        int originalGems = 0;
        double originalUsd = 0;
    };

    // The products table's text, comma-separated.
    explicit StoreRules(const std::string& table);

    const Product* find(std::string_view id) const;
    const std::vector<Product>& products() const { return products_; }

private:
    std::vector<Product> products_;
};

} // namespace server
