#pragma once
// The badge on the battle screen that advertises the first bundle: its backdrop and hero in a
// coloured frame, the time the offer has left, a bounce now and then, and a tap that opens the
// bundle popup. It also opens the popup by itself, at most three times a day and an hour apart,
// never over a lesson nor under a question that lies over the popups.

#include "Behaviour.h"
#include "OneInstance.h"

#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <string>

class SpecialOfferTip : public engine::Behaviour, public OneInstance<SpecialOfferTip>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString background READ background NOTIFY changed)
    Q_PROPERTY(QString hero READ hero NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)
    Q_PROPERTY(bool lightFrame READ lightFrame NOTIFY changed)
    Q_PROPERTY(QColor frameColor READ frameColor NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int bounces READ bounces NOTIFY bounced)

public:
    explicit SpecialOfferTip(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr const char* lastShownKey = "SpecialOfferLastShownAt";
    static constexpr const char* dayKey = "DayNumber";
    static constexpr const char* openingsKey = "NumberOfOpenings";
    static constexpr int openingsPerDay = 3;
    static constexpr double autoCloseDelay = 1.2;

    // The packs tab shows the tip when it builds the first bundle card, and fills it.
    void Show();
    void Init(const std::string& heroName, int bundleId, const QString& backgroundArt, const QString& heroArt,
              int timeRemaining);
    // No bundle: the tip hides and stops counting.
    void Disable();
    Q_INVOKABLE void OnClick(double closeDelay = 0);

    // Whether an automatic opening goes ahead now, and the counts it leaves: the rule of an hour
    // apart and three a calendar day, on the local clock in 100 ns ticks since year 1.
    struct Openings
    {
        bool open = false;
        bool counted = false;
        int dayNumber = 0;
        int count = 0;
    };
    static Openings decide(std::int64_t nowTicks, std::int64_t lastTicks, int today, int savedDay,
                           int savedCount);
    // The local clock in 100 ns ticks since year 1, and the local day of the month.
    static std::int64_t localTicks();
    static int dayOfMonth();
    // The frame of a hero's name: light or dark, and its colour.
    static std::pair<bool, QColor> frameOf(std::string name);
    // The interval between bounces after one more: doubled, and held at its top.
    static int nextInterval(int interval);

    QString background() const { return background_; }
    QString hero() const { return hero_; }
    QString timeText() const { return timeText_; }
    bool lightFrame() const { return light_; }
    QColor frameColor() const { return color_; }
    // Hidden during an eclipse run, and back after it (the tick tells the view each second).
    bool shown() const;
    int bounces() const { return bounces_; }

Q_SIGNALS:
    // Each its own: the clock's tick, once a second, tells only what it moves, so that the
    // badge's look is not worked out again, nor its bounce restarted, at every tick.
    void changed();
    void timeChanged();
    void shownChanged();
    void bounced();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void OpenAtStart();
    void OnTick();
    void BounseAnimation();
    bool lessonRunning() const;
    bool wouldOpenUnseen() const;
    static constexpr const char* bundlePopupName = "BundlePopup";

    QString background_;
    QString hero_;
    QString timeText_;
    bool light_ = false;
    QColor color_;
    bool shown_ = false;
    int bounces_ = 0;
    int timeRemaining = 0;
    int bundleId = 0;
    int showtime = 0;
    int interval = firstInterval;
    bool ticking_ = false;
    static constexpr int firstInterval = 5;
    static constexpr int longestInterval = 1 << 20;
};
