#pragma once
// The heroes screen's roster: six slot cards, each holding one hero of its pair (the first Merlin
// alone), the showcase that offers an empty slot's two heroes for gold, and the rank-up view with
// its payment popup (mana and relics, or the gems the service quotes). The roster reads the
// account's hero records, so a hero whose battle figure is not drawn yet still shows; a hero on the
// field follows each purchase and rank-up too.
//
// The template binds to the properties below and calls the invokable actions; nothing here knows
// the layout. The roster, the offer and the tabs are HeroesSelectionScript.cpp, the rank-up and its
// payment HeroesSelectionRankUp.cpp.

#include "Behaviour.h"

#include <nlohmann/json.hpp>

#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Hero;

class HeroesSelectionScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList slots READ slots NOTIFY changed)
    Q_PROPERTY(int selectedSlot READ selectedSlotIndex NOTIFY changed)
    // The name of the hero whose lists the tabs show.
    Q_PROPERTY(QString selectedHeroName READ selectedHeroName NOTIFY changed)
    // "skills", "offer" or "rankup".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(QVariantMap offer READ offer NOTIFY changed)
    Q_PROPERTY(QVariantMap rankUp READ rankUp NOTIFY changed)
    Q_PROPERTY(QVariantMap payment READ payment NOTIFY changed)
    Q_PROPERTY(QVariantMap progress READ progress NOTIFY changed)
    // The open tab of the lists: 0 skills, 1 runes, 2 perks. The items tab never opens.
    Q_PROPERTY(int tab READ tab NOTIFY changed)

public:
    static constexpr int slotCount = 6;
    static constexpr int maxStars = 6;
    static constexpr int maxPhase = 2;
    // A rank-up whose mana is above this many times all the mana ever collected is out of reach.
    static constexpr double manaReach = 6;
    static constexpr int rosterTutorialStage = 35;
    // The stage whose win brings the roster's lesson, as the locked slots' word says.
    static constexpr int rosterLessonStage = 12;
    static constexpr int heroBoughtTutorialStage = 40;

    explicit HeroesSelectionScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // The roster state the rest of the game reads.
    static inline std::array<int, slotCount> heroSelectionSlots{0, -1, -1, -1, -1, -1};
    static inline std::array<bool, slotCount> heroPurchaseable{};
    static inline int selectedHeroPosition = 0;
    static inline int selectedSlot = 0;
    // The hero the perks, runes and items screens show: the selected slot's, else the first.
    // The heroes screen of the game scene, while it lives.
    static inline QPointer<HeroesSelectionScript> Instance;

    static Hero* GetSelectedHero();
    static std::string GetSelectedHeroName();
    static void ResetOnRestart();
    // A roster slot's gold price, read from the hero properties if the screen has not yet.
    static double SlotPrice(int slot);
    // One more skill level of the selected hero: its share of the rank's levels is shown anew.
    static void IncSkillProgressBar();
    // A swap of a hero asked or answered: his payment waits for the answer, then may go.
    static void SwapMoved();
    // Hero::slotCost 1 to 5 from the hero properties table, read at the game scene's start.
    static void LoadSlotPrices();
    // The slot types from the account's records.
    static void UpdateSlotsFromRecords();
    // Analytics call a rank-up to more stars than this an evolution.
    static constexpr int lastRankUpStar = 4;
    // The hero of that type, below the top rank of its tier, could rank up now: its skills allow it
    // and the mana and relics are there. The badges ask.
    static bool RankUpAffordable(int type);
    struct ShowcaseHero
    {
        int type = 0;
        int phase = 0;
    };
    // The hero in front of the offer on show, at the tier shown; none while no offer is shown.
    static std::optional<ShowcaseHero> ShowcaseFront();
    // Draws the roster cards' portraits off the game thread, at the size the cards show them, so
    // that the screen's first frame finds them drawn.
    static void DrawPortraitsAhead();
    // A hero bought on the screen and not yet answered for by the service.
    static bool PurchaseUnderWay() { return Instance && Instance->purchasing_; }

    QVariantList slots() const;
    int selectedSlotIndex() const { return selectedSlot; }
    QString selectedHeroName() const { return QString::fromStdString(GetSelectedHeroName()); }
    QString view() const { return view_; }
    QVariantMap offer() const;
    QVariantMap rankUp() const;
    QVariantMap payment() const;
    QVariantMap progress() const;

    Q_INVOKABLE void onHeroSelect(int slot);
    // Brings the other hero of the offer to the front: a finger moving left brings the right one.
    Q_INVOKABLE void SwipeRight();
    Q_INVOKABLE void SwipeLeft();
    Q_INVOKABLE void OnTierClick(int tier);
    Q_INVOKABLE void onPurchaseClick();
    Q_INVOKABLE void ShowRankupView();
    Q_INVOKABLE void hideSelectionView();
    Q_INVOKABLE void Rankup();
    Q_INVOKABLE void OnResourcesButtonClick();
    Q_INVOKABLE void OnGemsButtonClick();
    Q_INVOKABLE void ClosePopup();
    // The tab bar: runes open from tutorial stage 56, perks from 111; items are not built yet.
    Q_INVOKABLE void openTab(int tab);
    int tab() const { return selectedTabIndex; }
    static inline int selectedTabIndex = 0;
    static constexpr int runesTutorialStage = 55;
    static constexpr int perksTutorialStage = 110;

    void Init();

Q_SIGNALS:
    void changed();
    // Another hero was chosen: the perks, runes and items screens show it from now on.
    void heroSelected();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    struct RankUpPrice
    {
        double mana = 0;
        int relics = 0;
        std::string relicTier;
        bool maxed = false;
    };
    // The parts of a rank-up's price that cannot be paid now, which its figures draw red.
    struct Shortfall
    {
        bool mana = false;
        bool relics = false;
        bool operator==(const Shortfall&) const = default;
    };

    static int slotTypeOf(int slot) { return heroSelectionSlots[static_cast<std::size_t>(slot)]; }
    static const nlohmann::ordered_json* recordOf(int type);
    // A roster card's portrait: its hero's at his tier, or while the slot is empty its pair's first.
    static QString cardArt(int slot);
    static RankUpPrice priceOf(int type);
    static Shortfall shortfallOf(int type);
    // The mana the rank-up of hero `type` may spend: the balance less what the purchases on their
    // way hold.
    static double manaAtHand(int type);
    // A rank-up's price as its views show it: the mana, the relics held of those asked, and which
    // of the two cannot be paid.
    static void addPrice(QVariantMap& map, int type, const std::string& name, const RankUpPrice& price);
    void showOffer(int slot);
    void loadOfferStars();
    // The offer's hero of that index (0 the left one) to the front.
    void bringForward(int front);
    void SetGemPrice();
    // Asks for the gem price anew once the mana collected brings the rank-up shown into the
    // exchange's reach, or out of it; true when it did.
    bool followExchangeReach();
    void RankupByResources();
    void RankupByGems(int gems);
    void rankUpFailed();
    void DoRankUp(int type);
    // A hero ranks up once its six skills are maxed at its star, which its skills mark.
    static bool skillsMaxed(int type);
    // Below the top and with its skills maxed: the hero's skills tab is its rank-up.
    static bool rankableNow(int type);
    static void reportRankUp(const std::string& name, bool withGems, double gems, int relics);
    // The bought hero's perk points and worn runes join their models.
    static void joinModels(const std::string& name, const nlohmann::ordered_json& record,
                           const nlohmann::ordered_json& worn);
    void info(const char* title, const QString& text) const;
    // The slot's price is more than the gold at hand.
    void shortOfGold(double price) const;
    void seatBought(int slot, double price, const std::string& name, nlohmann::ordered_json record);

    QString view_ = QStringLiteral("skills");
    int offerTier_ = 0;
    int offerFront_ = 0;
    int offerStars_ = 1;
    bool purchasing_ = false;
    bool popupOpen_ = false;
    bool requestOut_ = false;
    // The gem quote of the price shown: the sum of two answers, good only for the quote it belongs to.
    double gemsPrice_ = 0;
    int quotesAwaited_ = 0;
    bool quoteFailed_ = false;
    bool gemsShort_ = false;
    std::uint64_t quoteSerial_ = 0;
    bool shownRankable_ = false;
    Shortfall shownShortfall_;
    int shownGemsAtHand_ = -1;
    // The mana the rank-up on its way holds, paid in mana and relics.
    static inline double manaOnItsWay_ = 0;
    // The hero whose rank-up holds it; -1 for none.
    static inline int manaOnItsWayFor_ = -1;
    // The gems the rank-up on its way holds, paid in gems.
    static inline int gemsOnItsWay_ = 0;
    // Whether the gem price last asked for lay beyond the exchange's reach.
    bool quotedBeyondReach_ = false;
};
