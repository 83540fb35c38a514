#pragma once
// The eclipse tab of the profile: the player's stage, level, difficulty and power, what a run may
// bring, and either the time until the next eclipse, the button into the level-up popup, or the
// tutorial's own button. The level-up popup picks the stage the normal game goes on at and starts
// the run.

#include "Behaviour.h"
#include "EventResults.h"
#include "Lifetime.h"
#include "NetworkHelper.h"
#include "OneInstance.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class EclipseScreen : public engine::Behaviour, public OneInstance<EclipseScreen>
{
    Q_OBJECT
    QML_ELEMENT
    // 0 not ready (with the time left), 1 ready, 2 the tutorial's button.
    Q_PROPERTY(int panel READ panel NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)
    Q_PROPERTY(int cooldownHours READ cooldownHours NOTIFY changed)
    Q_PROPERTY(int stage READ stage NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QString modeArt READ modeArt NOTIFY changed)
    Q_PROPERTY(int power READ power NOTIFY changed)
    // One record per possible reward: "name", "value", "art", "tint".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

    // The level-up popup.
    Q_PROPERTY(bool popupShown READ popupShown NOTIFY popupChanged)
    Q_PROPERTY(int defaultStage READ defaultStage NOTIFY popupChanged)
    Q_PROPERTY(int chosenStage READ chosenStage NOTIFY popupChanged)
    Q_PROPERTY(int highestStage READ highestStage NOTIFY popupChanged)
    Q_PROPERTY(int price READ price NOTIFY popupChanged)
    Q_PROPERTY(QString bonusText READ bonusText NOTIFY popupChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY popupChanged)

public:
    explicit EclipseScreen(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnTick(int time);
    void Init(const PossibleRewards& possibleDrops);

    Q_INVOKABLE void OnClickEnterEclipse();
    Q_INVOKABLE void OnClickEnterTutorialEclipse();
    // The level-up popup.
    Q_INVOKABLE void OnChangeStage(int stageNumber);
    Q_INVOKABLE void OnClickLevelUpEnter();
    Q_INVOKABLE void OnClickLater();

    // Sends the start and, once the service has it, enters the run and completes with the offer
    // that was sent.
    void StartEclipse(int newStage, std::function<void(const NetworkHelper::EclipseOffer&)> onSuccess);
    void StartTutorialEclipse(int newStage);

    int panel() const { return panel_; }
    QString timeLeft() const { return timeLeft_; }
    int cooldownHours() const { return cooldownHours_; }
    int stage() const { return stage_; }
    int level() const { return level_; }
    QString mode() const { return mode_; }
    QString modeArt() const { return modeArt_; }
    int power() const { return power_; }
    QVariantList rows() const { return rows_; }
    bool popupShown() const { return popupShown_; }
    int defaultStage() const { return defaultStage_; }
    int chosenStage() const { return chosenStage_; }
    int highestStage() const { return highestStage_; }
    int price() const { return price_; }
    QString bonusText() const;
    bool starting() const { return starting_; }

    // The price of going on at `stage` rather than the default stage, from the table.
    int GetPrice(int stage) const;

Q_SIGNALS:
    void changed();
    void popupChanged();
    // A run has begun: the profile gives way to the battle.
    void entered();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Enters the chosen stage for its price, the gems having sufficed.
    void enterChosenStage();
    void initLevelUp();
    // The battle goes on behind the popup: a stage won moves the free restart stage, and with it
    // the price of the stage chosen.
    void followStage();
    // One start at a time, after a state report: `send` asks the service, and calls its first
    // argument once the run has started or its second once it was refused.
    void sendStart(const std::function<void(NetworkHelper::Success, NetworkHelper::Failure)>& send);

    int panel_ = 0;
    QString timeLeft_;
    int cooldownHours_ = 0;
    int stage_ = 0;
    int level_ = 0;
    QString mode_;
    QString modeArt_;
    int power_ = 0;
    QVariantList rows_;
    bool popupShown_ = false;
    int defaultStage_ = 1;
    int chosenStage_ = 1;
    int highestStage_ = 1;
    int price_ = 0;
    // One start at a time: a second tap while it is out would start two runs.
    bool starting_ = false;
    engine::Lifetime tick_;
};
