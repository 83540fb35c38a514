/*
 * Reads the configuration files and answers lookups in them. Init fills the stage settings,
 * journeys and labels kept here, then has the other tables parse themselves, and last loads the
 * prefab and sprite references. Settings stay as text and are turned into numbers at each request,
 * so a missing or malformed one throws ConfigError when it is asked for; the boss arrays alone are
 * worked out at loading. A language is taken up through parseLabels, which also sets the decimal
 * mark and the duration units.
 */
#include "Config.h"

#include "Localizer.h"

#include "Durations.h"
#include "EnemyProperties.h"
#include "Globals.h"
#include "MerlinBonus.h"
#include "Missions.h"
#include "NumberFormat.h"
#include "Numbers.h"
#include "PrefabReferences.h"
#include "SavingSystem.h"
#include "SpriteReferences.h"
#include "Stage.h"
#include "TextResources.h"

#include <fmt/format.h>

namespace {

constexpr const char* stageSettingsPath = "config/stagesettings";
constexpr const char* journeysPath = "config/journeys";
constexpr const char* prefabRefsPath = "config/PrefabReferences";
constexpr const char* spriteRefsPath = "config/SpriteReferences";
constexpr char tableSeparator = ';';
constexpr char labelSeparator = '=';
constexpr const char* languageKey = "Lang";
constexpr const char* defaultLanguage = "en";

std::string labelPath(const std::string& lang)
{
    return "config/labels_" + lang + ".txt";
}

// English writes 1.50, German and Russian 1,50.
char decimalMarkOf(const std::string& lang)
{
    return lang == "de" || lang == "ru" ? ',' : '.';
}

// The letters of the countdowns' units in the language's labels, the English ones where it has none.
rules::Util::DurationUnits durationUnitsOf(const Config::TextMap& labels)
{
    rules::Util::DurationUnits units;
    auto take = [&labels](std::string_view key, std::string& unit) {
        // An empty label counts as none, so a unit is never blanked by a key without text.
        if (auto it = labels.find(key); it != labels.end() && !it->second.empty()) unit = it->second;
    };
    take("duration.day", units.day);
    take("duration.hour", units.hour);
    take("duration.minute", units.minute);
    take("duration.second", units.second);
    return units;
}

template <class T>
const T& loaded(const std::optional<T>& table, const char* name)
{
    // A logic_error, not a ConfigError: the fault lies in the order of calls, not in a file.
    if (!table)
        throw std::logic_error(fmt::format("The {} are read before the configuration is set up", name));
    return *table;
}

const std::string& settingText(const Config::TextMap& settings, std::string_view key)
{
    auto it = settings.find(key);
    if (it == settings.end()) throw ConfigError(fmt::format("{} has no row \"{}\"", stageSettingsPath, key));
    return it->second;
}

template <class T>
T settingNumber(const Config::TextMap& settings, std::string_view key,
                std::optional<T> (*parse)(std::string_view))
{
    const std::string& text = settingText(settings, key);
    auto value = parse(text);
    if (!value)
        throw ConfigError(fmt::format("{}: \"{}\" of \"{}\" is not a number", stageSettingsPath, text, key));
    return *value;
}

// The boss arrays name their levels in this order.
constexpr std::array<const char*, 3> bossLevelNames{"low", "medium", "high"};

Config::BossLevels readBossLevels(const Config::TextMap& settings, const char* stat, const char* kind)
{
    Config::BossLevels levels{};
    // For "health" and "weight" the first key is "boss.stage.modifier.health.low.weight". One
    // missing or malformed level throws, so the array is never returned half filled.
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = settingNumber<float>(
            settings, fmt::format("boss.stage.modifier.{}.{}.{}", stat, bossLevelNames[i], kind),
            &rules::parseFloat);
    return levels;
}

} // namespace

const Config::TextMap& Config::stageSettings()
{
    return loaded(stageSettings_, "stage settings");
}

std::map<int, Stage>& Config::stages()
{
    // Made at the first call, so the map exists whichever code asks for it first. It is handed out
    // writable and is empty until something fills it.
    static std::map<int, Stage> rows;
    return rows;
}

std::map<std::string, EnemyProperties, std::less<>>& Config::enemyProperties()
{
    static std::map<std::string, EnemyProperties, std::less<>> rows;
    return rows;
}

const rules::KeyedTable& Config::journeys()
{
    return loaded(journeys_, "journeys");
}

const Config::TextMap& Config::labels()
{
    return loaded(labels_, "labels");
}

const std::string* Config::findLabel(std::string_view key)
{
    // Unlike labels(), this may be called before the labels are set up and then finds nothing. The
    // pointer leads into the kept table, so it must not be held across a parseLabels.
    if (!labels_) return nullptr;
    auto it = labels_->find(key);
    return it == labels_->end() ? nullptr : &it->second;
}

std::vector<rules::Row> Config::readFile(const std::string& configPath, char separator)
{
    return rules::splitTable(TextResources::read(configPath), separator);
}

void Config::Init()
{
    // The steps run in this order, and one that throws keeps the later ones from running.
    parseStageSettings();
    parseJourneys();
    initLabels();
    Stage::parse();
    EnemyProperties::parse();
    MerlinBonus::parse();
    Missions::parse();
    prefabRefs = PrefabReferences::load(prefabRefsPath);
    spriteRefs = SpriteReferences::load(spriteRefsPath);
}

void Config::parseStageSettings()
{
    TextMap settings;
    // The first row of a key wins: "k;1" followed by "k;2" keeps "1". Rows with fewer than two
    // cells are skipped, and cells after the second are ignored.
    for (auto& row : readFile(stageSettingsPath, tableSeparator))
        if (row.size() >= 2) settings.try_emplace(row[0], row[1]);
    // Everything is read before anything is kept, so a bad file leaves the earlier settings whole.
    BossLevels healthWeights = readBossLevels(settings, "health", "weight");
    BossLevels damageWeights = readBossLevels(settings, "damage", "weight");
    BossLevels healthMults = readBossLevels(settings, "health", "multiplier");
    BossLevels damageMults = readBossLevels(settings, "damage", "multiplier");
    stageSettings_ = std::move(settings);
    bossHealthWeights = healthWeights;
    bossDamageWeights = damageWeights;
    bossHealthMults = healthMults;
    bossDamageMults = damageMults;
}

void Config::parseJourneys()
{
    // Built aside and moved in at the end, so an exception on the way leaves the earlier journeys
    // in place.
    rules::KeyedTable journeys;
    for (auto& row : readFile(journeysPath, tableSeparator))
        journeys.add(std::move(row));
    journeys_ = std::move(journeys);
}

void Config::initLabels()
{
    // With an empty table in place first, a language file that fails to load leaves labels()
    // returning no entries, where it would otherwise throw as not set up.
    labels_ = TextMap{};
    parseLabels(SavingSystem::LoadString(languageKey, defaultLanguage));
}

namespace {
// Every text on screen looks its label up in the engine's table, so it follows at once.
void publishLabels(const Config::TextMap& labels)
{
    QHash<QString, QString> table;
    table.reserve(static_cast<qsizetype>(labels.size()));
    // fromStdString takes the bytes as UTF-8, so the label files have to be in that encoding.
    for (const auto& [key, text] : labels)
        table.insert(QString::fromStdString(key), QString::fromStdString(text));
    engine::Localizer::instance().setLabels(std::move(table));
}
} // namespace

void Config::parseLabels(const std::string& lang)
{
    // Filled completely before the marks, the units or the kept labels change, so a read that
    // throws leaves the earlier language whole.
    TextMap labels;
    for (const auto& row : readFile(labelPath(lang), labelSeparator)) {
        if (row.empty()) continue;
        // A value may hold '=' itself: the cells after the key are joined again.
        std::string text;
        // The cells "k", "a" and "b" give the text "a=b"; a key alone gives an empty text. As with
        // the settings, the first row of a key wins.
        for (std::size_t i = 1; i < row.size(); ++i) {
            if (i > 1) text += labelSeparator;
            text += row[i];
        }
        labels.try_emplace(row[0], std::move(text));
    }
    // The number and duration formats change before the labels are published, so a text that
    // follows the new labels finds them already set. The units are also taken while labels still
    // holds its entries, ahead of the move.
    rules::setDecimalMark(decimalMarkOf(lang));
    rules::Util::setDurationUnits(durationUnitsOf(labels));
    labels_ = std::move(labels);
    publishLabels(*labels_);
}

double Config::stageSettingDouble(std::string_view key)
{
    return settingNumber<double>(stageSettings(), key, &rules::parseDouble);
}

float Config::stageSettingFloat(std::string_view key)
{
    return settingNumber<float>(stageSettings(), key, &rules::parseFloat);
}

std::string Config::difficultyKey(std::string_view keyPrefix)
{
    // Nothing is put between the two parts, so the prefix has to bring its own separator: "x."
    // with a difficulty of "hard" gives "x.hard".
    return std::string(keyPrefix) + std::string(Globals::Difficulty());
}

double Config::difficultyDouble(std::string_view keyPrefix)
{
    return stageSettingDouble(difficultyKey(keyPrefix));
}

float Config::difficultyFloat(std::string_view keyPrefix)
{
    return stageSettingFloat(difficultyKey(keyPrefix));
}
