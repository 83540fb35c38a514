#pragma once
// The battlefield's backdrop and what a tap on it does: every tap that lands on the field, not on
// a control, becomes one of Merlin's bolts; counted bolts fill the tap bonus bar, and a full bar
// grants the cycle's next bonus, instant (gems, a chest or journey hurried on) or timed (more gold
// or damage for a while). It also picks the backdrop picture by stage.

#include "Behaviour.h"

#include "MerlinBonus.h"
#include "Property.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQuick/QQuickItem>

class Merlin;

class BackgroundScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The bar: how full it is, and whether a timed bonus is running it down.
    // The bar moves every frame of a timed bonus; the banner's texts and icon seldom change.
    Q_PROPERTY(double bonusFill READ bonusFill NOTIFY fillChanged)
    Q_PROPERTY(bool bonusActive READ bonusActive NOTIFY bonusChanged)
    // A timed bonus runs the bar down a sliver a frame: past its first moments, while the bar still
    // eases up to it, the bar follows the fill as it goes, where easing to a value that moves every
    // frame would start an animation every frame.
    Q_PROPERTY(bool fillFollowed READ fillFollowed NOTIFY fillFollowedChanged)
    // The notifier over the bar: shown, its text and its icon (0 gold, 1 gems, 2 damage, 3 time).
    Q_PROPERTY(bool notifierShown READ notifierShown NOTIFY bonusChanged)
    Q_PROPERTY(QString notifierText READ notifierText NOTIFY bonusChanged)
    Q_PROPERTY(int notifierIcon READ notifierIcon NOTIFY bonusChanged)
    // The backdrop picture's art folder for the current stage, empty until it is known.
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY backdropChanged)
    // Shown in the first stages until the player taps.
    Q_PROPERTY(bool tapHintShown READ tapHintShown NOTIFY tapHintChanged)
    // The ambient effect of each picture number, by template name ("" for none), and the layer of
    // the backdrop they drift in.
    Q_PROPERTY(QStringList effects MEMBER effects)
    Q_PROPERTY(QQuickItem* effectLayer MEMBER effectLayer)

public:
    static constexpr float tapHintSeconds = 7;
    static constexpr int firstCountedTutorialStage = 25;
    static constexpr double chargeSeconds = 0.8;
    // Longer than a bar's ease, so that the bar has caught up with the running fill before it follows it.
    static constexpr double followAfterSeconds = 0.25;
    static constexpr double followedStep = 0.001;

    explicit BackgroundScript(QObject* parent = nullptr);
    ~BackgroundScript() override;

    static inline QPointer<BackgroundScript> Instance;
    static inline float tapCd = tapHintSeconds;
    static inline float bgRatio = 0;
    static inline float clickCount = 0;

    int currentBg = 0;
    int oldBg = 0;
    int oldIndex = -1;
    float merlinBonusCountdown = 0;
    bool merlinBonusActive = false;
    double merlinBoostChargeTime = 0;
    Property::Mod dmgInc;
    QStringList effects;
    QPointer<QQuickItem> effectLayer;
    QPointer<QQuickItem> oldEffect;

    static int currentBonusInd();
    static void setCurrentBonusInd(int index);
    // The bonus being earned now; none while the table is empty.
    static const MerlinBonus* currentBonus();

    // Counts one bolt that found a target toward the tap bonus.
    void UpdateMerlinBonus();
    // Grants the current bonus.
    void UpdateMerlinNotification();
    void ToggleMerlinBonusNotifier(int show);
    void UpdateBackgroundImage(int stage);
    void SwitchBackground(int number);
    // Ends the ambient effect shown and starts the one of a picture number.
    void SetEffect(int newIndex);
    static QString GetBackgroundName(int number);
    // The backdrop's art folder of a picture number.
    static QString backdropFolder(int number);

    double bonusFill() const { return fill_; }
    bool bonusActive() const { return merlinBonusActive; }
    bool fillFollowed() const { return fillFollowed_; }
    bool notifierShown() const { return notifierShown_; }
    QString notifierText() const { return notifierText_; }
    int notifierIcon() const { return notifierIcon_; }
    QString backdrop() const
    {
        return shownPicture_ == noPicture ? QString() : backdropFolder(shownPicture_);
    }
    bool tapHintShown() const { return tapHintShown_; }
    Q_INVOKABLE void setTapHintShown(bool shown);

Q_SIGNALS:
    void bonusChanged();
    void fillChanged();
    void fillFollowedChanged();
    void backdropChanged();
    void tapHintChanged();

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void tapStep();
    void barStep();
    // The bonus of the filled bar: one paid at once through the service (gems, or time off a chest
    // or a journey), or one that runs for its time (gold, damage).
    void payBonus(const MerlinBonus& bonus);
    void startTimedBonus(const MerlinBonus& bonus);
    void endTimedBonus();
    void nextBonus();
    void sendHourglass();
    void setFill(double fill);
    void setFillFollowed(bool followed);
    void show(int picture);

    double fill_ = 0;
    bool fillFollowed_ = false;
    bool notifierShown_ = false;
    QString notifierText_;
    int notifierIcon_ = 0;
    // None until the stage has chosen one, so that the battlefield draws no picture before it.
    static constexpr int noPicture = -1;
    int shownPicture_ = noPicture;
    bool tapHintShown_ = false;
};
