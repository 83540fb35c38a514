#pragma once
// The perks tab of the heroes screen: the perk tree of the selected hero, one row to a node, the
// unspent perk points, and the three actions on the selected perk: a point for mana, a point for
// gems, and the reset of a node for gems. The service confirms each before anything changes; while
// one is out the others are refused. It owns the perk model, which lives for one game scene.

#include "Behaviour.h"
#include "Event.h"
#include "PerksManager.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>

class PerksPanel : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString perkPoints READ perkPointsText NOTIFY changed)
    // The selected perk with its texts and prices, or empty when none is selected.
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    // How the screen draws a perk, in design pixels, and the tint of a dimmed icon: the pictures
    // drawn ahead are the ones its first frame asks for.
    Q_PROPERTY(double iconSize MEMBER iconSize_)
    Q_PROPERTY(double frameSize MEMBER frameSize_)
    Q_PROPERTY(QString dimmed MEMBER dimmed_)

public:
    explicit PerksPanel(QObject* parent = nullptr);

    // The game's one perk model, made from the perks table on first use and ended when the game
    // quits, with every effect it laid.
    static PerksManager& PerksModel();
    // The account's points of every hero, and their effects; the game start calls it.
    static void LoadAccountPerks();
    // Draws the perk icons and frames of the selected hero's tree on a worker thread, as the screen
    // made last shows them when it opens: its first frame finds them drawn.
    static void DrawPicturesAhead();

    QVariantList rows() const;
    QString perkPointsText() const;
    QVariantMap selected() const;
    // An exchange price as the perk buttons show it: "-" for none, 12 345 for 12345.
    static QString gemPriceText(double gems);
    // What a perk does, in its label's words with the figures it lays: at its points and the
    // next point's, or what its first point brings.
    static QString describe(const PerkDisplayData& perk);

    Q_INVOKABLE void UpdateList();
    Q_INVOKABLE void SelectPerk(int node, int side);
    Q_INVOKABLE void OnRankUpWithMana();
    Q_INVOKABLE void OnRankUpWithGem();
    Q_INVOKABLE void OnResetPerkPoints();

    bool rankUpInProgress = false;

Q_SIGNALS:
    void changed();
    // A point goes into a node's perk (its last one when maxed), paid in gems or mana; the row and the
    // pressed button light up for a second.
    void upgradeEffect(int node, bool left, bool gems, bool maxed);
    // The lock a node's other perk laid on this one breaks (a reset sent, then done).
    void chainBreak(int node, bool left);

protected:
    void onCreate() override;
    void onEnable() override;

private:
    const PerkDisplayData* selectedData() const;
    void RefreshGemPrice();
    // Shows the rank-up at once and sends it; `pay` takes the price once the service confirms.
    // `pay` runs on the answer's success, `unpaid` on its failure.
    void sendRankUp(const PerkDisplayData& perk, bool withGems, double amount, std::function<void()> pay,
                    std::function<void()> unpaid = {});
    void succeeded(const std::string& hero, int node, bool isLeft, bool reset, int points);
    void failed();

    std::string hero_;
    std::vector<PerkPairDisplayData> pairs_;
    int selectedNode_ = -1;
    int selectedSide_ = 0;
    // The exchange price of the selected perk's next point; 0 while unknown or out of reach.
    double gemPrice_ = 0;
    std::uint64_t gemSerial_ = 0;
    double iconSize_ = 0;
    double frameSize_ = 0;
    QString dimmed_;

    static inline QPointer<PerksPanel> latest_;

    // Let go at the game's quit, while the party and the tables it takes its modifiers off still
    // stand; never destroyed with the program's statics, which may have gone before it.
    static inline std::unique_ptr<PerksManager>& model_ = *new std::unique_ptr<PerksManager>;
    static inline engine::Lifetime quitListener_;
};
