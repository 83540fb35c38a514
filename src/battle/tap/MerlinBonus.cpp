/*
 * Loads the tap bonus table into the shared cycle and builds a bonus's notifier text from its
 * label and amount.
 */
#include "MerlinBonus.h"

#include "Config.h"
#include "Localizer.h"
#include "Numbers.h"

#include <QtCore/QString>

namespace {
constexpr std::size_t cellsPerBonus = 5;
}

std::string MerlinBonus::effectText() const
{
    QString format = engine::Localizer::instance().tr(QString::fromStdString(effect));
    return format.replace(QStringLiteral("{0}"), QString::number(amount)).toStdString();
}

void MerlinBonus::parse()
{
    merlin_bonuses.clear();
    for (rules::Row row : Config::readFile("config/merlin_bonus", ';')) {
        // Empty cells go first, so the indexes below count filled cells only: "1;;gift;5;0;30"
        // reads as type 1, effect "gift", amount 5, time 0 and 30 taps.
        std::erase_if(row, [](const std::string& cell) { return cell.empty(); });
        if (row.size() < cellsPerBonus) continue;
        auto type = rules::parseInt(row[0]);
        auto amount = rules::parseInt(row[2]);
        auto time = rules::parseInt(row[3]);
        auto taps = rules::parseInt(row[4]);
        if (!type || !amount || !time || !taps) continue;
        merlin_bonuses.push_back({*type, *amount, *time, *taps, row[1]});
    }
}
