#pragma once
// One of a hero's six skills: a level, up to three numbers x, y and z that grow as it rises, and a
// gold price for the next level. Levels are capped per hero rank; when all six reach the cap of
// the hero's rank, the hero may rank up, which opens the next block of levels.
//
// A skill reads its row of the skills table: the numbers' starts, steps and descriptions, the
// price of learning it and its growth, the caps of ranks 1 to 6 and the upgrade sequence that names
// the number each level-up raises. The six kinds (HeroSkills.h) give the skills their roles.

#include "Behaviour.h"

#include "NumberText.h"
#include "Property.h"

#include <QtCore/QPointer>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Hero;

class Skill : public engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ValueTypes = rules::ValueTypes;
    static constexpr int notLearned = -1;
    static constexpr int ranks = 6;

    explicit Skill(QObject* parent = nullptr);
    ~Skill() override;

    int level = notLearned;
    int levelOffset = 0;
    std::array<int, ranks> currentUpgradeCount{};
    std::array<int, ranks> upgradeLevels{};
    std::string desc;
    std::string currentVal;
    std::string newVal;
    std::unique_ptr<Property> reqLvlGold;
    std::string skillName;
    std::string descX, descY, descZ;
    std::string descPopup;
    std::optional<std::string> xStepType, yStepType, zStepType;
    ValueTypes xValType = ValueTypes::decimalVal;
    ValueTypes yValType = ValueTypes::decimalVal;
    ValueTypes zValType = ValueTypes::decimalVal;
    double xStart = 0, yStart = 0, zStart = 0;
    double goldStart = 0;
    double goldexponential = 1;
    double xStep = 0, yStep = 0, zStep = 0;
    double x = 0, y = 0, z = 0;
    double xGain = 0, yGain = 0, zGain = 0;
    bool active = false;
    float cooldown = 0;
    bool enabled = false;
    bool isMaxed = false;
    QPointer<Hero> hero;
    int skillNumber = 0;
    int starLvl = 1;
    std::vector<std::string> config;
    std::optional<std::vector<std::string>> upgradeSeq;
    double difference = 0;
    ValueTypes valueType = ValueTypes::decimalVal;

    // Called once when the skill is attached to its hero, and again when the hero's skills reset.
    virtual void init();
    // Raises the level by one. Unless forFree, the price is paid from the gold balance, and a short
    // balance changes nothing. fake advances only the level, the maxed flag and the price.
    virtual void levelUp(bool forFree, bool fake);
    // Sends the skill's row to the skills tab.
    virtual void updateView();

    void parseConfig();
    double ReqLvlGold() const { return reqLvlGold->DoubleVal(); }
    void setReqLvlGold(double price) { reqLvlGold->setDoubleVal(price); }
    // The gold needed to bring the skill to the cap of the hero's rank.
    double GetTotalCost() const;
    // Aligns the prices of all six skills of a hero once the last reaches its cap.
    static void UpdateAllSkillsCost(Hero& hero);
    // The cap of the current rank.
    int cap() const { return currentUpgradeCount[static_cast<std::size_t>(starLvl - 1)]; }
    int levelInRank() const { return level - levelOffset; }
    // The row's icon, a picture of the art.
    std::string icon() const;
    // Skill `index` (0 to 5) of a hero kind at a tier, as it reads before the hero is bought: its
    // row of the skills table at its first numbers, with no hero. None when the table lacks it.
    static std::unique_ptr<Skill> preview(int heroType, int phase, int index);
    // The label of a skill's name: "heroes.<hero>.<skill>", in lower case, the skill's spaces left out.
    static std::string titleKey(std::string_view heroName, std::string_view skillName);

protected:
    void onCreate() override;
    // The common part of every kind's init: the hero, a fresh price and rank 1.
    void initCommon();
    // Takes the hero's row of skill `index`, reads it and sets the not-learned level.
    void readRow(int index);
    // Fills the view texts for the number that the level-up from `level` raises.
    void fillViewFor(std::size_t seqIndex);
    // The row as the tab shows it, with the texts the skill holds now.
    void sendRow();
    // Writes the row's figures again from the numbers they show, and sends it: after a language
    // change, in the new language's decimal mark.
    void rewriteView();
    std::string format(double value, ValueTypes type) const;
    // The icon of a skill shown without its hero.
    std::string previewIcon_;

private:
    struct NumberRef
    {
        double* value;
        double* gain;
        double step;
        const std::optional<std::string>* stepType;
        const std::string* desc;
        ValueTypes type;
    };
    NumberRef number(const std::string& name);
    static double gainOf(double value, double step, const std::optional<std::string>& stepType);
};
