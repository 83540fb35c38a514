/*
 * Turns the comma-separated products table into a list once, in the constructor, and answers
 * lookups by id from that list. A malformed row throws std::invalid_argument, so no object is ever
 * left holding half a table.
 */
#include "StoreRules.h"

#include "TextTable.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace server {

StoreRules::StoreRules(const std::string& table)
{
    for (const rules::Row& row : rules::splitTable(table, ',')) {
        if (row.empty()) continue;
        // Id, gems and price are required. Later cells may be left off: a three-cell row becomes a
        // pack with an empty label and zero originals.
        if (row.size() < 3) throw std::invalid_argument(fmt::format("the product {} lacks cells", row[0]));
        auto gems = rules::parseNumberText(row[1]);
        auto usd = rules::parseNumberText(row[2]);
        if (!gems || !usd || *gems < 0)
            throw std::invalid_argument(fmt::format("the product {} is unreadable", row[0]));
        Product product;
        product.id = row[0];
        product.gems = static_cast<int>(*gems);
        product.usd = *usd;
        const std::string kind = row.size() > 3 ? row[3] : "pack";
        if (kind == "pack")
            product.kind = Kind::Pack;
        else if (kind == "base")
            product.kind = Kind::Base;
        else if (kind == "monthly")
            product.kind = Kind::MonthlyCard;
        else if (kind == "bundle")
            product.kind = Kind::Bundle;
        else
            throw std::invalid_argument(fmt::format("the product {} is of no known kind", row[0]));
        if (row.size() > 4) product.label = row[4];
        // An empty cell keeps the default 0, so a row can give an original price in the next cell
        // without original gems.
        if (row.size() > 5 && !row[5].empty()) {
            auto original = rules::parseNumberText(row[5]);
            if (!original) throw std::invalid_argument(fmt::format("the product {} is unreadable", row[0]));
            product.originalGems = static_cast<int>(*original);
        }
        if (row.size() > 6 && !row[6].empty()) {
            auto original = rules::parseNumberText(row[6]);
            if (!original) throw std::invalid_argument(fmt::format("the product {} is unreadable", row[0]));
            product.originalUsd = *original;
        }
        products_.push_back(std::move(product));
    }
}

const StoreRules::Product* StoreRules::find(std::string_view id) const
{
    // With a duplicated id the first row wins. The pointer leads into products_, so it must not
    // outlive this object.
    auto it = std::ranges::find(products_, id, &Product::id);
    return it == products_.end() ? nullptr : &*it;
}

} // namespace server
