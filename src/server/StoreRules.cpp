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
        if (row.size() < 3) throw std::invalid_argument(fmt::format("the product {} lacks cells", row[0]));
        auto gems = rules::parseNumberText(row[1]);
        auto usd = rules::parseNumberText(row[2]);
        if (!gems || !usd || *gems < 0)
            throw std::invalid_argument(fmt::format("the product {} is unreadable", row[0]));
        products_.push_back({row[0], static_cast<int>(*gems), *usd});
    }
}

const StoreRules::Product* StoreRules::find(std::string_view id) const
{
    auto it = std::ranges::find(products_, id, &Product::id);
    return it == products_.end() ? nullptr : &*it;
}

} // namespace server
