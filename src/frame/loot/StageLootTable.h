#pragma once
// A stage's loot as the service handed it out: one entry per loot kind, each empty while that kind
// is not to be had on this stage. The battle takes an entry when it grants it and empties it.

#include "OfflineBonusesData.h"
#include "RewardChest.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class StageLootTable
{
public:
    using Runes = std::vector<std::shared_ptr<OfflineBonusesData::Rune>>;
    using Chests = std::vector<RewardChest>;
    using AdOffer = std::shared_ptr<OfflineBonusesData::AdDrop>;
    // Empty, one loot item, a list of runes or chests, an ad offer, or a flag.
    using Entry = std::variant<std::monostate, OfflineBonusesData::Item, Runes, Chests, AdOffer, bool>;

    // A table of these keys, in order, all empty.
    explicit StageLootTable(std::initializer_list<std::string_view> keys);

    // The entry of a key; a key the table does not have throws.
    Entry& operator[](std::string_view key);
    const Entry& operator[](std::string_view key) const;
    bool isEmpty(std::string_view key) const { return std::holds_alternative<std::monostate>((*this)[key]); }
    void clear(std::string_view key) { (*this)[key] = std::monostate{}; }

    const std::vector<std::pair<std::string, Entry>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, Entry>> entries_;
};
