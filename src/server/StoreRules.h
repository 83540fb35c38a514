#pragma once
// What each store product delivers, read from the game's own products table (id, gems, price in
// US dollars), so that what the shop's cards say is what the server grants.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class StoreRules
{
public:
    struct Product
    {
        std::string id;
        int gems = 0;
        double usd = 0;
    };

    // The products table's text, comma-separated.
    explicit StoreRules(const std::string& table);

    const Product* find(std::string_view id) const;
    const std::vector<Product>& products() const { return products_; }

private:
    std::vector<Product> products_;
};

} // namespace server
