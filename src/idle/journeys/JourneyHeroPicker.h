#pragma once
// The hero picker of a journey's seat: six portraits, one per roster pair, each showing the owned
// member with its star total, masked while that hero is away or already seated. A pick seats the
// hero and closes the popups; a pick that cannot be seated says why.

#include "Behaviour.h"
#include "Journey.h"
#include "OneInstance.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>

class JourneyHeroPicker : public engine::Behaviour, public OneInstance<JourneyHeroPicker>
{
    Q_OBJECT
    QML_ELEMENT
    // Each portrait a record: "art", "locked" (neither hero owned), "stars", "mask" (a label key or
    // empty).
    Q_PROPERTY(QVariantList portraits READ portraits NOTIFY changed)

public:
    explicit JourneyHeroPicker(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr int places = 6;
    static constexpr int noHero = -1;

    // Opens the picker for `seat` of the journey; `seatHero` seats the one picked.
    void Open(const Journey& journey, int seat, std::function<void(int seat, int type)> seatHero);
    // A pick of portrait `id`.
    Q_INVOKABLE void journeyHeroSelectionOnPointerUp(int id);

    QVariantList portraits() const { return portraits_; }
    // The hero type each portrait shows, or -1.
    const std::array<int, places>& journeyHeroInSlot() const { return heroInSlot_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    std::array<int, places> heroInSlot_{};
    std::vector<int> seated_;
    int selectedJourneyPortrait_ = 0;
    std::function<void(int, int)> seatHero_;
    QVariantList portraits_;
};
