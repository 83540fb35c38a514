#pragma once
// The ad offer popup, opened by a tap on the dragon: the offer the server put into the stage's loot,
// taken for a rewarded video or for gems. Opened from the badge of a running timed bonus, it shows
// that bonus without buttons. Each offer is shown once: opening takes it out of the stage's loot.

#include "Behaviour.h"
#include "OfflineBonusesData.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class AdModifiers;
Q_MOC_INCLUDE("AdModifiers.h")

class AdPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    Q_PROPERTY(engine::Pressable* payWithGemsBtn MEMBER payWithGemsBtn REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(AdModifiers* adModifiersScript MEMBER adModifiersScript)
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(QString duration READ duration NOTIFY changed)
    Q_PROPERTY(QString scope READ scope NOTIFY changed)
    Q_PROPERTY(QString scopeImage READ scopeImage NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY changed)

public:
    static constexpr int gemsPrice = 20;

    explicit AdPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnWatchAdClick();
    void OnPayWithGems();

    // The price of the offer at this stage: the tutorial's own dragons are free.
    static int priceAt(int tutorialStage, int stage);
    // The offer's headline: "x2" for a multiplier, "+250" for an instant reward.
    static std::string countText(const OfflineBonusesData::AdDrop& offer);

    QString count() const { return count_; }
    QString label() const { return label_; }
    QString image() const { return image_; }
    QString duration() const { return duration_; }
    QString scope() const { return scope_; }
    QString scopeImage() const { return scopeImage_; }
    QString price() const { return QString::number(price_); }
    bool affordable() const;
    bool buttonsShown() const { return buttonsShown_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void fill(const OfflineBonusesData::AdDrop& offer);
    void close();

    engine::Pressable* button = nullptr;
    engine::Pressable* payWithGemsBtn = nullptr;
    engine::Pressable* closeButton = nullptr;
    AdModifiers* adModifiersScript = nullptr;

    std::shared_ptr<OfflineBonusesData::AdDrop> adBonus;
    int price_ = gemsPrice;
    bool cleanExit = false;
    bool buttonsShown_ = false;
    // A payment is out: a second tap waits for its answer.
    bool paying_ = false;
    QString count_, label_, image_, duration_, scope_, scopeImage_;
};
