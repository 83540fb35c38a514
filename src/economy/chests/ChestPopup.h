#pragma once
// The chest popup: what a chest holds before the player starts it, buys it open or buys it from
// the vendor. Its rarity and picture, the stage, the unlock time (running down while the chest
// unlocks), the price, the guaranteed gold and mana, an optional special drop, and every kind of
// item the chest may also hold, as the possible-drops table lists them for its rarity.

#include "Behaviour.h"
#include "Pressable.h"
#include "RewardChest.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

class ChestPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* purchaseButton MEMBER purchaseButton REQUIRED)
    Q_PROPERTY(engine::Pressable* unlockButton MEMBER unlockButton REQUIRED)
    Q_PROPERTY(engine::Pressable* purchaseButtonUnlock MEMBER purchaseButtonUnlock REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int stage READ stage NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(QString unlockTimeText READ unlockTimeText NOTIFY changed)
    Q_PROPERTY(bool isBuy READ isBuy NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QVariantList guaranteed READ guaranteed NOTIFY changed)
    Q_PROPERTY(QVariantList possible READ possible NOTIFY changed)

public:
    explicit ChestPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    void Init(const QString& rarity, int price, bool isBuy, const RewardChest::GuaranteedDrops& drops,
              const std::string& specialDrop, const QString& description, int stage, int unlockTime);
    void AddButtonBuyClickEvent(std::function<void()> onClick);
    void AddButtonUnlockClickEvent(std::function<void()> onClick);
    // Shows it under the popup background. Each showing is counted: an answer to one showing's
    // button closes that showing alone, never one opened since.
    void Show();
    int showing() const { return showings_; }
    // Closes this showing alone, if it still stands; the dim goes when nothing else lies over it.
    void Close(int showing);
    void Unlock();
    // A tap on one of its entries: the explanation bubble above it, with the entry's name and what
    // it is.
    Q_INVOKABLE void ClickLootItem(QQuickItem* entry, const QString& name, const QString& description);
    static constexpr double tooltipWidth = 250;
    static constexpr double tooltipHeight = 120;

    // The possible-drops table's tests: the item of a key, and whether a row's cells promise any.
    static std::string GetLootItemName(const std::string& fullKey);
    static bool IsPossibleToGet(const std::vector<std::string>& row);
    // The item names a chest of the rarity may hold besides its gold and mana, in table order,
    // runes only where the chest may hold one.
    static std::vector<std::string> PossibleItems(const std::string& rarity, int stage, bool bought = false);
    // Whether a chest may hold a rune, as the service rolls it: never while the runes lesson's own
    // rune is held; once it has come; before it, a chest won from stage 30 on but no bought one.
    static bool RunesPossible(int chestStage, int tutorialStage, bool bought);
    static constexpr int firstRuneStage = 30;

    QString rarity() const { return rarity_; }
    QString title() const { return title_; }
    int stage() const { return stage_; }
    QString priceText() const { return priceText_; }
    QString unlockTimeText() const { return unlockTimeText_; }
    bool isBuy() const { return isBuy_; }
    bool affordable() const { return affordable_; }
    QString description() const { return description_; }
    QVariantList guaranteed() const { return guaranteed_; }
    QVariantList possible() const { return possible_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnTick();
    void click(const std::function<void()>& action);

    engine::Pressable* purchaseButton = nullptr;
    engine::Pressable* unlockButton = nullptr;
    engine::Pressable* purchaseButtonUnlock = nullptr;
    engine::Pressable* closeButton = nullptr;
    std::function<void()> onBuy_;
    std::function<void()> onUnlock_;
    QString rarity_, title_, priceText_, unlockTimeText_, description_;
    int stage_ = 0;
    int unlockTime_ = 0;
    int showings_ = 0;
    bool isBuy_ = false;
    bool affordable_ = true;
    QVariantList guaranteed_, possible_;
    engine::Lifetime clock_;
};
