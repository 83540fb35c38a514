#pragma once
// The skills tab of the heroes screen: six rows, one per skill of the selected hero, each with its
// icon, name or description, level bar, the value now and after the next level, the price and a
// level-up button; and one button that buys every level the gold allows. A tap buys one level;
// holding a button buys one every fourth frame after a short delay.
//
// Every skill pushes its row here after a level-up; only the selected hero's rows are shown.

#include "Behaviour.h"

#include "NumberText.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>

#include <array>
#include <string>

class Hero;
class Skill;
namespace engine {
class AudioSource;
}
Q_MOC_INCLUDE("AudioSource.h")

class SkillsPanelScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // One map per row: icon, name, level, cap, fill, current, next, price, locked, maxed,
    // affordable.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool anyAffordable READ anyAffordable NOTIFY rowsChanged)
    Q_PROPERTY(QString heroName READ heroName NOTIFY rowsChanged)
    // The heroes of the party by name, Merlin first, for the heroes screen to choose from.
    Q_PROPERTY(QStringList party READ party NOTIFY partyChanged)
    // The level-up sounds: the run a bought level plays, and the closing phrase when a hold ends.
    // The player sits at 0.6 of the effects volume, under the tab's many repeats.
    Q_PROPERTY(engine::AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(QUrl levelUpSound MEMBER levelUpSound)
    Q_PROPERTY(QUrl levelUpSound_out MEMBER levelUpSound_out)

public:
    static constexpr int rowCount = 6;
    static constexpr short firstHoldDelay = 15;
    static constexpr short laterHoldDelay = 20;
    static constexpr int holdEveryFrames = 4;

    struct Row
    {
        std::string heroName;
        int skillNumber = 0;
        int skillLevel = 0;
        std::string reqLvlupGold;
        std::string currentVal;
        std::string newVal;
        double difference = 0;
        rules::ValueTypes valueType = rules::ValueTypes::decimalVal;
        std::string desc;
        std::string skillName;
        std::array<int, 6> currentUpgradeCount{};
        int starLvl = 1;
        bool isMaxed = false;
    };

    explicit SkillsPanelScript(QObject* parent = nullptr);
    ~SkillsPanelScript() override;

    static inline QPointer<SkillsPanelScript> Instance;

    // Shows one row, when it belongs to the selected hero.
    static void updateSkill(const Row& row);
    // Draws the skill icons of the hero that the heroes screen opens on, on a worker thread, as its
    // rows ask for them: its first frame finds them drawn.
    static void DrawIconsAhead();
    // Selects the hero whose skills the tab shows, and refreshes every row.
    Q_INVOKABLE void selectHero(const QString& name);
    void updateSkillsPanel();
    Q_INVOKABLE void levelUpOnce(int i);
    // A row's level-up button put down by this finger (the mouse's is 0), and let go.
    Q_INVOKABLE void onHoldLevelUp(int id, int finger = 0);
    Q_INVOKABLE void onReleaseLevelUp(int id);
    Q_INVOKABLE void Maxout();
    // A row's icon: what that skill of the selected hero does.
    Q_INVOKABLE void showInfo(int i);
    void skillLvlUp(int i);
    // The gold needed to bring all six skills to the cap of the hero's rank.
    double TutorialGetTotalCost() const;

    QVariantList rows() const { return rows_; }
    bool anyAffordable() const;
    QString heroName() const;
    Hero* selectedHero() const { return hero_; }
    QStringList party() const { return party_; }

Q_SIGNALS:
    void rowsChanged();
    void partyChanged();
    // A row's level-up flash, for its animation.
    void levelledUp(int row);

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void show(const Row& row);
    bool affordable(int i) const;
    // Whether a finger that holds a row slid this frame.
    bool holdSlid() const;
    void endHold(int i);
    // Plays the level-up run at the tab's volume times `volumeFactor`.
    void playLevelUp(float volumeFactor);
    bool levelUpPlaying() const;
    // Stops the run; with `closing`, the closing phrase follows.
    void stopLevelUp(bool closing);
    void OnChangeEffectsVolume(float volume);

    QPointer<engine::AudioSource> audioSource;
    QUrl levelUpSound;
    QUrl levelUpSound_out;
    double levelUpEnds_ = 0;

    QPointer<Hero> hero_;
    std::array<bool, rowCount> isLevelupPressed{};
    // The finger on each held row's button.
    std::array<int, rowCount> holdFinger_{};
    short levelUpHoldDelay = firstHoldDelay;
    long long frame = 0;
    QVariantList rows_;
    QStringList party_;
};
