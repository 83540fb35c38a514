/*
 * Fills the info popup for one hero tier or enemy variant and serves its values to the bound
 * properties. Init runs the steps in order: CreateHero picks the picture, scale and controller,
 * SetStats reads the stat sheet, and a single changed signal at the end makes the bindings read
 * everything again. Heroes and enemies keep separate sheets, and isHero_ decides which one
 * heroName, subtitle and rows read. Translation happens in those getters, so the sheets hold the
 * tables' own words.
 */
#include "HeroPopup.h"

#include "Config.h"
#include "ConfigParser.h"
#include "HeroKinds.h"
#include "Localizer.h"
#include "Log.h"
#include "SoundManager.h"

#include <QtCore/QRegularExpression>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* enemiesTable = "config/enemies";

// The tables speak English: their names, kinds and durations are shown in the player's language
// where the labels have them.
QString shown(const std::string& value)
{
    // Only a whole cell of digits, one space and a unit matches: "25 seconds" looks up
    // library.seconds and puts 25 in place of {0}.
    static const QRegularExpression duration(QStringLiteral("^(\\d+) (seconds|minutes)$"));
    const QString text = QString::fromStdString(value);
    const auto match = duration.match(text);
    auto& labels = engine::Localizer::instance();
    if (match.hasMatch())
        return labels.tr(QStringLiteral("library.") + match.captured(2)).replace("{0}", match.captured(1));
    // Any other cell is looked up as a word, and one without a label is shown as it stands.
    const QString word = QStringLiteral("library.word.") + text;
    return labels.has(word) ? labels.tr(word) : text;
}

QString text(const std::optional<std::string>& value)
{
    return value ? shown(*value) : QString();
}

} // namespace

void HeroPopup::Init(const QString& name, int level, bool isHero)
{
    const std::string n = name.toStdString();
    level = std::clamp(level, 1, 3);
    CreateHero(n, level, isHero);
    SetStats(n, level, isHero);
    Q_EMIT changed();
}

void HeroPopup::CreateHero(const std::string& name, int level, bool isHero)
{
    isHero_ = isHero;
    if (isHero) {
        const std::string key = library::heroKey(name);
        art_ = QString::fromStdString(library::heroArt(key, level));
        artScale_ = library::previewScale(key);
        // A key without a known type falls back to the controller of type 0.
        controller_ = QString::fromStdString(library::heroController(rules::heroType(key).value_or(0)));
        kind_ = QString::fromStdString(key);
        std::string lowerKey = key;
        std::transform(lowerKey.begin(), lowerKey.end(), lowerKey.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        description_ = QString::fromStdString("library.description." + lowerKey);
        return;
    }
    const std::string key = library::enemyModelKey(name, level);
    controller_.clear();
    kind_.clear();
    art_ = QString::fromStdString(library::enemyArt(key));
    artScale_ = library::previewScale(key);
}

void HeroPopup::SetStats(const std::string& name, int level, bool isHero)
{
    if (isHero) {
        // Celeste at level 2 reads the row Celeste_2.
        const std::string rowKey = fmt::format("{}_{}", library::heroKey(name), level);
        if (const rules::Row* row = ConfigParser::props.find(rowKey))
            heroSheet_ = library::heroSheet(*row, name);
        else
            engine::Log::error(fmt::format("HeroPopup: no properties row {}", rowKey));
        return;
    }
    const std::string key = library::enemyRowKey(name, level);
    lootGoblin_ = key == library::lootGoblin;
    // The sheet is moved out as the fallback and replaced by the result in the same statement.
    enemySheet_ = library::enemySheet(Config::readFile(enemiesTable, ';'), key, std::move(enemySheet_));
}

QString HeroPopup::heroName() const
{
    return text(isHero_ ? heroSheet_.name : enemySheet_.name);
}

QString HeroPopup::subtitle() const
{
    return text(isHero_ ? heroSheet_.subtitle : enemySheet_.subtitle);
}

QVariantList HeroPopup::rows() const
{
    const library::Sheet& sheet = isHero_ ? heroSheet_ : enemySheet_;
    QVariantList out;
    // A value with no matching flag in visible counts as hidden, so a shorter flag list is not
    // read past its end.
    for (std::size_t i = 0; i < sheet.values.size(); ++i)
        out.push_back(QVariantMap{{"value", shown(sheet.values[i])},
                                  {"visible", i < sheet.visible.size() && sheet.visible[i]}});
    return out;
}

void HeroPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
}

void HeroPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
}
