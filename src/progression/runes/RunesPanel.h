#pragma once
// The runes screen: the selected hero's six rune slots, the inventory of unworn runes of the chosen
// slot type, the selected rune's description with its properties, the upgrade, rank-up and reroll
// actions, the hero's rune power, and the identify, rank-up, replace and reroll popups. The template
// draws what `view` says and forwards taps, double taps and drops here.

#include "Behaviour.h"
#include "NetworkHelper.h"
#include "RunesManager.h"

#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class RunesPanel : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)

public:
    explicit RunesPanel(QObject* parent = nullptr) : Behaviour(parent) {}

    QVariantMap view() const { return view_; }

    // The hero whose runes are shown: the roster's selected hero, else the party's first.
    static std::string selectedHero();
    // 10 per phase, 2 per star, 4 more: what a hero's worn runes may add up to.
    static int runePowerLimit(const std::string& hero);

    Q_INVOKABLE void selectSlot(int slot);
    // A tap on a card: the second within the double-tap time equips or unequips.
    Q_INVOKABLE void tapRune(const QString& id);
    // A rune lifted under the finger is selected, its slot marked, and the actions wait till it lands.
    Q_INVOKABLE void liftRune(const QString& id);
    Q_INVOKABLE void landRune();
    Q_INVOKABLE void dropOnSlot(const QString& id, int slot);
    Q_INVOKABLE void dropOnInventory(const QString& id);
    // The game's clock, in seconds: a card in the narrow bag times the finger's swipe by it, so that
    // its glide follows game time as everything else does.
    Q_INVOKABLE double clockSeconds() const;
    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void openRankUp();
    Q_INVOKABLE void confirmRankUp();
    Q_INVOKABLE void openReroll();
    Q_INVOKABLE void toggleReroll(int position, bool rarity);
    Q_INVOKABLE void confirmReroll(bool useGems);
    // Identifies a property of the selected rune: for free where it may be, else through the gem popup.
    Q_INVOKABLE void openIdentify(int position);
    // The same for any rune shown, from the screen or from the replace and reroll popups.
    Q_INVOKABLE void identifyOn(const QString& id, int position);
    Q_INVOKABLE void confirmIdentify();
    Q_INVOKABLE void confirmReplace();
    Q_INVOKABLE void closePopup();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void viewChanged();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    static constexpr double doubleTapSeconds = 0.45;
    // How long the upgrade's banner and the card's glow stay.
    static constexpr double bannerSeconds = 2.0;

    void equip(const std::string& id, int slot, std::optional<std::string> displaced);
    void unequip(const std::string& id);
    void doubleTap(const std::string& id);
    void message(const QString& title, const QString& text = {});
    void largeMessage(const QString& text);
    void rebuild();
    // The view of the rune chosen in the inventory or a slot, with the popups open over it; and the
    // reroll popup's toggles and prices.
    void addSelected(QVariantMap& v, const RunesManager::RuneInstance& rune,
                     const std::vector<RuneDisplayData>& worn) const;
    void addReroll(QVariantMap& v, const RunesManager::RuneInstance& rune, const std::string& id) const;
    QVariantMap card(const RuneDisplayData& d, bool equipped) const;
    // The rows of a rune: an identified property's text, or what is known of it so far. With
    // `nextStar`, each known value beside the one the next star brings.
    QVariantMap description(const RuneDisplayData& d, bool nextStar = false) const;
    void closeTo(const std::string& popup);
    double upgradeCostOf(const RunesManager::RuneInstance& rune) const;
    double rankUpCostOf(const RunesManager::RuneInstance& rune) const;
    using RuneRequest = void (*)(const std::string&,
                                 NetworkHelper::With<std::shared_ptr<OfflineBonusesData::Rune>>,
                                 NetworkHelper::Failure);
    using RuneAnswer = std::function<void(RunesManager::RuneInstance&, const OfflineBonusesData::Rune&)>;
    // `goldPrice`: the gold the game takes once the service has answered, none for a step paid
    // otherwise.
    void forgeStep(const std::string& id, RuneRequest request, RuneAnswer apply, double goldPrice = 0);
    void afterReport(const std::string& id, std::function<void(const RunesManager::RuneInstance&)> request,
                     double goldPrice);
    void giveBack();

    QVariantMap view_;
    int chosenSlot_ = 1;
    std::string selectedId_;
    std::string popup_;
    std::string replaceId_;
    std::string identifyId_;
    int identifyPosition_ = 0;
    // The popup an identify popup opened from, which comes back when it closes.
    std::string underPopup_;
    std::vector<rules::RerollToggles> toggles_;
    bool busy_ = false;
    bool lifting_ = false;
    std::string banner_;
    double bannerAt_ = -1;
    std::string lastTapId_;
    double lastTapAt_ = -1;
};
