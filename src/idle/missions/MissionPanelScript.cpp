/*
 * Turns the mission state into the model the panel draws, and passes a tap on a card back to
 * MissionManager. While the panel is enabled, each onChanged from the manager rebuilds the whole
 * list of spans, cards and timers, so no mission data is kept here. Collecting only starts the
 * merge; its outcome comes back through the same event. The busy mark and the hold on the
 * navigation bar both follow MissionManager::collecting().
 */
#include "MissionPanelScript.h"

#include "Config.h"
#include "MissionManager.h"
#include "Missions.h"
#include "NavigationScript.h"
#include "SoundManager.h"

#include "Durations.h"
#include "MissionKinds.h"
#include "NumberText.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int firstShortNumberMission = 18;
constexpr const char* spanArt[] = {"icons/mission-daily.svg", "icons/mission-weekly.svg",
                                   "icons/mission-monthly.svg"};
// Indexed by the reward type without a clamp, so order and length must follow Mission's values.
constexpr const char* rewardArt[] = {"icons/coin.svg",  "icons/mana.svg", "icons/dust.svg",
                                     "icons/relic.svg", "icons/gem.svg",  "icons/rune.svg"};

// The rarity of a rune reward, by its reward row; none for the other rewards.
std::optional<rules::Rarity> runeRewardRarity(const Mission& m)
{
    using rules::mission::runeRarities;
    // A row outside the rarity table gives no rarity, and RewardArt then falls back to the plain
    // rune icon.
    const int row = m.rewardId - rules::mission::firstRuneRow;
    if (m.rewardType != Mission::Runes || row < 0 || row >= static_cast<int>(runeRarities.size()))
        return std::nullopt;
    return runeRarities[static_cast<std::size_t>(row)];
}

std::string figure(int id, double value)
{
    if (id >= firstShortNumberMission) return rules::Util::valToText(value);
    // Rounding down keeps an unfinished mission from reading as done: 9.6 of 10 shows 9, not 10.
    return fmt::format("{}", static_cast<long long>(std::floor(value)));
}

} // namespace

std::string MissionPanelScript::Description(const Mission& m)
{
    const auto& def = Missions::loaded().defs[static_cast<std::size_t>(m.id)];
    const std::string count = figure(m.id, m.progressMax);
    // A target of one reads in the singular where the language has a form for it.
    const std::string* format = count == "1" ? Config::findLabel(def.desc + ".one") : nullptr;
    // Without a label in the language, the description key itself serves as the format.
    if (!format) format = Config::findLabel(def.desc);
    try {
        return fmt::format(fmt::runtime(format ? *format : def.desc), count);
    } catch (const fmt::format_error&) {
        // A label with a broken placeholder throws only here, at run time; showing the key keeps
        // the rest of the panel drawing.
        return def.desc;
    }
}

QString MissionPanelScript::SpanArt(const Mission& m)
{
    return QString::fromLatin1(spanArt[std::clamp(m.type, 0, MissionState::spans - 1)]);
}

QString MissionPanelScript::RewardArt(const Mission& m)
{
    // A rune is the stone of its rarity, as on the field and in the inventory.
    if (const auto rarity = runeRewardRarity(m))
        return QString::fromStdString("runes/stone-" + std::string(rules::rarityWord(*rarity)) + ".svg");
    return QString::fromLatin1(rewardArt[m.rewardType]);
}

int MissionPanelScript::RewardPile(const Mission& m)
{
    if (m.rewardType == Mission::Runes) return 1;
    // roll() numbers a row as rows per type times the type, plus the pick, so the remainder is the
    // pick: pick 0 shows pile 1.
    return m.rewardId % rules::mission::rowsPerRewardType + 1;
}

namespace {

// Days and hours above a day, hours and minutes above an hour, else minutes and seconds.
std::string timeLeft(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(0, seconds);
    const rules::Util::DurationUnits& unit = rules::Util::durationUnits();
    auto two = [](std::int64_t big, const std::string& bigName, std::int64_t small,
                  const std::string& smallName) {
        return fmt::format("{:02}{} {:02}{}", big, bigName, small, smallName);
    };
    // 90000 seconds give 1 day and 3600 left over, so 01 and 01; exactly 86400 already reads as 01
    // day 00 hours.
    if (seconds >= 86400) return two(seconds / 86400, unit.day, seconds % 86400 / 3600, unit.hour);
    if (seconds >= 3600) return two(seconds / 3600, unit.hour, seconds % 3600 / 60, unit.minute);
    return two(seconds / 60, unit.minute, seconds % 60, unit.second);
}

} // namespace

void MissionPanelScript::onEnable()
{
    // Dropping the old connection first keeps a repeated enable from drawing twice per change. The
    // direct show() then catches up on what changed while disabled.
    listener_.reset();
    MissionManager::onChanged.connect(listener_, [this] { show(); });
    show();
}

void MissionPanelScript::onDisable()
{
    listener_.reset();
    // With the listener gone, the end of a merge no longer reaches show(), so the bar must be
    // released here or it would stay held.
    holdNavigation(false);
}

// While a collected reward is being merged the navigation bar waits, so that the card's panel
// stays until its place is filled.
void MissionPanelScript::holdNavigation(bool hold)
{
    // show() calls this on every change, the clock's ticks included; only a real switch reaches
    // the bar.
    if (hold == navigationHeld_) return;
    navigationHeld_ = hold;
    if (NavigationScript* navigation = NavigationScript::instance())
        navigation->hold(NavigationScript::Holder::missionCollect, hold);
}

void MissionPanelScript::collect(int span, int missionId)
{
    // Checked before the sound, so a tap during a merge stays silent.
    if (MissionManager::collecting()) return;
    SoundManager::PlaySound(SoundType::Button);
    MissionManager::collect(span, missionId);
}

void MissionPanelScript::show()
{
    const MissionState& state = MissionManager::state();
    QVariantList list;
    for (int span = 0; span < MissionState::spans; ++span) {
        QVariantList cards;
        // These pointers lead into the manager's ongoing list and hold only until it changes, so
        // the cards copy the values out.
        for (const Mission* m : MissionManager::shown(span)) {
            // An event adds its full value, so progress can pass the goal: 8 of 10 plus 5 is 13,
            // shown as 10/10 with a full bar.
            double shownProgress = std::min(m->progress, m->progressMax);
            // A card is complete once its goal is reached, but ready only when the reward has
            // arrived.
            cards.append(QVariantMap{
                {"id", m->id},
                {"text", QString::fromStdString(Description(*m))},
                {"progress", shownProgress / m->progressMax},
                {"progressText",
                 QString::fromStdString(figure(m->id, shownProgress) + "/" + figure(m->id, m->progressMax))},
                {"spanArt", SpanArt(*m)},
                {"rewardArt", RewardArt(*m)},
                {"rewardPile", RewardPile(*m)},
                {"amount", m->reward ? QString::fromStdString(
                                           m->rewardType <= Mission::Mana
                                               ? rules::Util::valToText(
                                                     rules::parseNumberText(m->reward->amount).value_or(0))
                                               : m->reward->amount)
                                     : QString()},
                {"ready", m->reward.has_value()},
                {"complete", m->complete()},
            });
        }
        const auto index = static_cast<std::size_t>(span);
        list.append(QVariantMap{
            {"span", span},
            {"cards", cards},
            {"collected", MissionState::perPeriod - state.remaining[index]},
            {"timer", QString::fromStdString(timeLeft(state.missionDeadlines[index]))},
        });
    }
    sections->setProperty("model", list);
    sections->setProperty("busy", MissionManager::collecting());
    holdNavigation(MissionManager::collecting());
}
