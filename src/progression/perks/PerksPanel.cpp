#include "PerksPanel.h"

#include "Shop.h"

#include "ArtProvider.h"
#include "Display.h"

#include "Globals.h"
#include "HeldBalances.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "InGameTutorial.h"
#include "Localizer.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "SoundManager.h"
#include "StateProbe.h"
#include "TextResources.h"

#include "NumberText.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The mana button looks open a little further than the exchange reaches.
constexpr double manaLookReach = 7;

double manaCoef()
{
    const Hero* hero = Main::GetHero(HeroesSelectionScript::GetSelectedHeroName());
    return hero ? hero->ManaCoef() : 1.0;
}

void info(const char* title, const QString& text)
{
    if (PopupScript* popups = PopupScript::instance()) popups->ShowInfoPopup(QString::fromUtf8(title), text);
}

using engine::label;

// How a perk's value reads in its label's words: the per cent that the stat it lays on grows or
// shrinks by, as the perk model lays it.
enum class Reading
{
    Factor,         // the stat × v: v − 1 more
    Divisor,        // the stat ÷ v: 1 − 1/v less
    Share,          // v itself: a share carried over, the stat × (1 + v) or × (1 − v)
    RateAndCooldown // one v for two stats: the attack rate by a tenth of it, the cooldown by nine
};

struct PerkWords
{
    const char* description;
    Reading reading;
};

constexpr std::array perkWords{
    PerkWords{"perk.party_damage", Reading::Factor},  PerkWords{"perk.party_speed", Reading::RateAndCooldown},
    PerkWords{"perk.skill_price", Reading::Divisor},  PerkWords{"perk.crit_chance", Reading::Share},
    PerkWords{"perk.crit_damage", Reading::Factor},   PerkWords{"perk.enemy_slow", Reading::RateAndCooldown},
    PerkWords{"perk.enemy_weak", Reading::Divisor},   PerkWords{"perk.gold_drop", Reading::Factor},
    PerkWords{"perk.mana_drop", Reading::Factor},     PerkWords{"perk.skill_damage", Reading::Factor},
    PerkWords{"perk.skill_cooldown", Reading::Share}, PerkWords{"perk.arthur_rally", Reading::Share},
    PerkWords{"perk.arthur_bond", Reading::Share},
};

// The per cent a value of a perk read so stands for; `share` picks one of two stats' shares.
double percentOf(Reading reading, double value, double share)
{
    constexpr double percent = 100;
    switch (reading) {
    case Reading::Factor:
        return (value - 1) * percent;
    case Reading::Divisor:
        return value > 0 ? (1 - 1 / value) * percent : 0;
    case Reading::Share:
        return value * percent;
    case Reading::RateAndCooldown:
        return value * share * percent;
    }
    return 0;
}

// A description's figure at the current points, with the next point's when it can take one.
QString figureOf(const PerkDisplayData& perk, Reading reading, double share)
{
    const PerkConfigurationData& d = *perk.Definition;
    const int points = perk.InvestedPerkPoints;
    const auto text = [&](int level) {
        return QString::fromStdString(
            rules::Util::valWithDecimalToText(percentOf(reading, d.CalculateValue(level), share)));
    };
    QString value = text(points);
    // The label's own sign follows the last figure; the first takes one of its own.
    if (points > 0 && points < perk.MaxPerkPoints) value += QStringLiteral("% → ") + text(points + 1);
    return value;
}

} // namespace

QString PerksPanel::describe(const PerkDisplayData& perk)
{
    const PerkConfigurationData& d = *perk.Definition;
    const QString text = engine::Localizer::instance().tr(QString::fromStdString(d.Description));
    const auto words = std::find_if(perkWords.begin(), perkWords.end(),
                                    [&](const PerkWords& w) { return d.Description == w.description; });
    // A perk that lays nothing on the battle says so in its label, with no figure.
    if (words == perkWords.end()) return text;
    const QString said = words->reading == Reading::RateAndCooldown
                             ? text.arg(figureOf(perk, words->reading, PerksManager::RateShare),
                                        figureOf(perk, words->reading, PerksManager::CooldownShare))
                             : text.arg(figureOf(perk, words->reading, 1));
    // Before its first point a perk does nothing yet: it tells what that point brings.
    return perk.InvestedPerkPoints > 0 ? said : label("perks.first_point").arg(said);
}

namespace {

// The rows as the screen shows them: for each node its two perks, with the one selected.
QVariantList rowsOf(const std::vector<PerkPairDisplayData>& pairs, int selectedNode, int selectedSide)
{
    QVariantList list;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        QVariantMap row;
        QVariantList sides;
        for (const PerkDisplayData* perk : {&pairs[i].LeftPerk, &pairs[i].RightPerk}) {
            QVariantMap side;
            side["icon"] = QStringLiteral("perks/%1.svg").arg(QString::fromStdString(perk->Definition->Icon));
            side["points"] = perk->InvestedPerkPoints;
            side["progress"] = perk->MaxPerkPoints > 0
                                   ? static_cast<double>(perk->InvestedPerkPoints) / perk->MaxPerkPoints
                                   : 0.0;
            side["maxed"] = perk->IsRankUpCompleted();
            side["rank"] =
                perk->IsRankUpCompleted()
                    ? label("perks.maxed")
                    : QStringLiteral("%1/%2").arg(perk->InvestedPerkPoints).arg(perk->MaxPerkPoints);
            side["frame"] = perk->IsLocked                 ? QStringLiteral("locked-level")
                            : perk->IsLockedByOppositePerk ? QStringLiteral("locked-perk")
                                                           : QStringLiteral("unlocked");
            const bool selected =
                static_cast<int>(i) == selectedNode && (perk->IsLeft ? 0 : 1) == selectedSide;
            side["selected"] = selected;
            // An icon is drawn in full while it holds points or is chosen and open; else dimmed.
            side["lit"] = (selected && !perk->IsLockedByOppositePerk) || perk->InvestedPerkPoints > 0;
            sides.push_back(side);
        }
        row["sides"] = sides;
        row["locked"] = pairs[i].LeftPerk.IsLocked;
        row["level"] = label("perks.level_required").arg(pairs[i].LeftPerk.UnlockLevel);
        list.push_back(row);
    }
    return list;
}

QSize pixelsOf(double side)
{
    const int pixels = static_cast<int>(std::ceil(side * engine::Display::instance().pixelScale()));
    return {pixels, pixels};
}

// The mana still to collect before the exchange quotes the perk's gem price, in whole mana: the
// exchange is asked for the price the hero pays, with his mana coefficient.
double manaToReach(const PerkDisplayData& perk)
{
    return std::max(0.0,
                    std::ceil(perk.ManaCost * manaCoef() / PerksManager::ExchangeLimit - Globals::maxMana));
}

QString manaText(double mana)
{
    return QString::fromStdString(rules::Util::valToText2(mana));
}

} // namespace

PerksPanel::PerksPanel(QObject* parent) : Behaviour(parent)
{
    latest_ = this;
}

QString PerksPanel::gemPriceText(double gems)
{
    if (gems <= 0) return QStringLiteral("-");
    // A long price keeps its last three digits apart: 12 345.
    QString text = QString::number(static_cast<qlonglong>(std::nearbyint(gems)));
    if (text.size() > 4) text.insert(text.size() - 3, QLatin1Char(' '));
    return text;
}

PerksManager& PerksPanel::PerksModel()
{
    if (!model_) {
        model_ = std::make_unique<PerksManager>(TextResources::read("config/perks"));
        quitListener_.reset();
        Main::onApplicationQuit.connect(quitListener_, [] {
            model_.reset();
            quitListener_.reset();
        });
    }
    return *model_;
}

void PerksPanel::LoadAccountPerks()
{
    // The pool of points all heroes share, as the account download brought it.
    Main::setPerkPoints(NetworkHelper::accountExtras.perkPoints);
    PerksModel().ParsePerks();
}

void PerksPanel::DrawPicturesAhead()
{
    const PerksPanel* panel = latest_;
    if (!panel || panel->iconSize_ <= 0) return;
    // Nothing is selected as the screen opens for the first time.
    const auto pairs =
        PerksModel().GetPerksToDisplay(HeroesSelectionScript::GetSelectedHeroName(), true, false);
    std::vector<std::pair<QString, QSize>> pictures;
    for (const QVariant& row : rowsOf(pairs, -1, 0)) {
        for (const QVariant& each : row.toMap().value(QStringLiteral("sides")).toList()) {
            const QVariantMap side = each.toMap();
            const QString frame = side.value(QStringLiteral("frame")).toString();
            // The query as the screen's picture writes it: the tint first, then the grey.
            QStringList query;
            if (!side.value(QStringLiteral("lit")).toBool())
                query << QStringLiteral("tint=") +
                             QString::fromLatin1(QUrl::toPercentEncoding(panel->dimmed_));
            if (side.value(QStringLiteral("points")).toInt() == 0 && frame == QLatin1String("locked-level"))
                query << QStringLiteral("grey=1");
            const QString icon = side.value(QStringLiteral("icon")).toString();
            pictures.emplace_back(query.isEmpty() ? icon
                                                  : icon + QLatin1Char('?') + query.join(QLatin1Char('&')),
                                  pixelsOf(panel->iconSize_));
            pictures.emplace_back(QStringLiteral("perks/frame-%1-inactive.svg").arg(frame),
                                  pixelsOf(panel->frameSize_));
        }
    }
    engine::ArtProvider::drawAhead(std::move(pictures));
}

void PerksPanel::onCreate()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateProbe::add("perkPoints", [] { return StateProbe::Value(Main::perkPoints()); });
}

void PerksPanel::onEnable()
{
    UpdateList();
}

void PerksPanel::UpdateList()
{
    hero_ = HeroesSelectionScript::GetSelectedHeroName();
    pairs_ = PerksModel().GetPerksToDisplay(hero_, true, false);
    if (selectedNode_ >= static_cast<int>(pairs_.size())) selectedNode_ = -1;
    // A fresh selection or a fresh fill asks for the gem price again.
    RefreshGemPrice();
    Q_EMIT changed();
}

QVariantList PerksPanel::rows() const
{
    return rowsOf(pairs_, selectedNode_, selectedSide_);
}

QString PerksPanel::perkPointsText() const
{
    return QString::fromStdString(rules::Util::valToText(Main::perkPoints()));
}

const PerkDisplayData* PerksPanel::selectedData() const
{
    if (selectedNode_ < 0 || selectedNode_ >= static_cast<int>(pairs_.size())) return nullptr;
    const auto& pair = pairs_[static_cast<std::size_t>(selectedNode_)];
    return selectedSide_ == 0 ? &pair.LeftPerk : &pair.RightPerk;
}

QVariantMap PerksPanel::selected() const
{
    QVariantMap map;
    const PerkDisplayData* perk = selectedData();
    if (!perk) return map;
    map["description"] = describe(*perk);
    // Locked perks offer nothing but, when the other side holds the points, the reset.
    map["canRankUp"] = !perk->IsLocked && !perk->IsLockedByOppositePerk && !perk->IsRankUpCompleted();
    map["canReset"] = !perk->IsLocked && perk->IsLockedByOppositePerk;
    map["maxed"] = perk->IsRankUpCompleted();
    map["locked"] = perk->IsLocked;
    map["mana"] = QString::fromStdString(rules::Util::valToText(perk->ManaCost * manaCoef()));
    map["gems"] = gemPriceText(gemPrice_);
    // Beyond the exchange's reach no gem price comes: the gems' well says how much more mana opens it.
    if (gemPrice_ <= 0 && perk->ManaCost * manaCoef() > PerksManager::ExchangeLimit * Globals::maxMana)
        map["gemsUnlock"] = label("perks.gems.earn").arg(manaText(manaToReach(*perk)));
    // Out of the exchange's reach, or without a point to spend, a button looks shut; a tap still
    // says why.
    const bool points = Main::perkPoints() > 0;
    map["gemsLook"] = points && perk->ManaCost <= PerksManager::ExchangeLimit * Globals::maxMana;
    map["manaLook"] = points && perk->ManaCost <= manaLookReach * Globals::maxMana;
    map["reset"] = QString::fromStdString(rules::Util::valToText2(perk->ResetCost));
    map["busy"] = rankUpInProgress;
    return map;
}

void PerksPanel::SelectPerk(int node, int side)
{
    if (node < 0 || node >= static_cast<int>(pairs_.size())) return;
    selectedNode_ = node;
    selectedSide_ = side == 0 ? 0 : 1;
    if (const PerkDisplayData* perk = selectedData(); perk && perk->IsLockedByOppositePerk && !perk->IsLocked)
        SoundManager::PlaySound(SoundType::PerkUpgradeLocked);
    RefreshGemPrice();
    Q_EMIT changed();
}

void PerksPanel::RefreshGemPrice()
{
    gemPrice_ = 0;
    const std::uint64_t serial = ++gemSerial_;
    const PerkDisplayData* perk = selectedData();
    if (!perk || perk->IsRankUpCompleted()) return;
    QPointer<PerksPanel> self(this);
    PerksManager::GetRealPrice(perk->ManaCost * manaCoef(), [self, serial](double gems) {
        // A price for a perk no longer selected is dropped.
        if (!self || serial != self->gemSerial_) return;
        self->gemPrice_ = gems;
        Q_EMIT self->changed();
    });
}

void PerksPanel::OnRankUpWithMana()
{
    const PerkDisplayData* perk = selectedData();
    if (!perk || rankUpInProgress || !perk->Definition) return;
    if (Main::perkPoints() <= 0) {
        info("perks.no_points", QStringLiteral("perks.no_points.text"));
        return;
    }
    const double price = perk->ManaCost * manaCoef();
    // A point costs its whole mana, as the service charges it and the button shows it.
    const double paid = std::trunc(price);
    if (HeldBalances::atHand(rules::Currency::Mana) < paid) {
        if (PopupScript* popups = PopupScript::instance()) {
            QPointer<PerksPanel> self(this);
            popups->OpenNotEnoughResourcesPopup(rules::Currency::Mana, paid, [self] {
                if (self) self->OnRankUpWithMana();
            });
        }
        return;
    }
    // The mana is held as the gems are below: a purchase tapped before the answer finds it spent.
    const HeldBalances::Held held = HeldBalances::hold(rules::Currency::Mana, paid);
    sendRankUp(
        *perk, false, price,
        [paid, held] {
            HeldBalances::release(held);
            Main::setMana(Main::mana() - paid);
        },
        [held] { HeldBalances::release(held); });
}

void PerksPanel::OnRankUpWithGem()
{
    const PerkDisplayData* perk = selectedData();
    if (!perk || rankUpInProgress) return;
    if (Main::perkPoints() <= 0) {
        info("perks.no_points", QStringLiteral("perks.no_points.text"));
        return;
    }
    if (gemPrice_ <= 0) {
        // Within the exchange's reach a price is missing only when the exchange did not give one:
        // there is no figure of mana to tell.
        const double mana = manaToReach(*perk);
        info("heroes.not_enough_mana",
             mana > 0 ? label("perks.earn_mana").arg(manaText(mana)) : label("perks.earn_more"));
        return;
    }
    const int gems = static_cast<int>(std::nearbyint(gemPrice_));
    if (Shop::gemsAtHand() < gems) {
        QPointer<PerksPanel> self(this);
        Shop::ShowNotEnoughGemsPopup(gems - Shop::gemsAtHand(), [self] {
            if (self) self->OnRankUpWithGem();
        });
        return;
    }
    const HeldBalances::Held held = Shop::holdGems(gems);
    sendRankUp(
        *perk, true, gems,
        [gems, held] {
            Shop::releaseGems(held);
            Main::setGem(Main::gem() - gems);
        },
        [held] { Shop::releaseGems(held); });
}

void PerksPanel::sendRankUp(const PerkDisplayData& perk, bool withGems, double amount,
                            std::function<void()> pay, std::function<void()> unpaid)
{
    SoundManager::PlaySound(SoundType::PerkUpgrade);
    rankUpInProgress = true;
    const std::string hero = hero_;
    const int node = selectedNode_;
    const bool isLeft = perk.IsLeft;
    Q_EMIT upgradeEffect(node, isLeft, withGems, perk.InvestedPerkPoints + 1 >= perk.MaxPerkPoints);
    Q_EMIT changed();
    QPointer<PerksPanel> self(this);
    NetworkHelper::PerkRankup(
        hero, node, isLeft ? 0 : 1, withGems ? "Gems" : "Mana", amount,
        [self, hero, node, isLeft, pay = std::move(pay)] {
            pay();
            Main::setPerkPoints(Main::perkPoints() - 1);
            if (self) self->succeeded(hero, node, isLeft, false, 0);
        },
        [self, unpaid = std::move(unpaid)](const std::string&) {
            if (unpaid) unpaid();
            if (self) self->failed();
        });
}

void PerksPanel::OnResetPerkPoints()
{
    const PerkDisplayData* perk = selectedData();
    if (!perk || rankUpInProgress || !perk->IsLockedByOppositePerk) return;
    const int cost = static_cast<int>(std::nearbyint(perk->ResetCost));
    if (Shop::gemsAtHand() < cost) {
        // The gem shop sells the difference; the reset is tried again once it is bought.
        QPointer<PerksPanel> self(this);
        Shop::ShowNotEnoughGemsPopup(static_cast<int>(std::nearbyint(perk->ResetCost - Shop::gemsAtHand())),
                                     [self] {
                                         if (self) self->OnResetPerkPoints();
                                     });
        return;
    }
    SoundManager::PlaySound(SoundType::PerkUnlockBreak);
    rankUpInProgress = true;
    const std::string hero = hero_;
    const int node = selectedNode_;
    const bool chosenLeft = perk->IsLeft;
    Q_EMIT chainBreak(node, chosenLeft);
    Q_EMIT changed();
    // The side that holds the points is the other one.
    const bool heldLeft = !perk->IsLeft;
    const auto& pair = pairs_[static_cast<std::size_t>(node)];
    const int points = pair.LeftPerk.InvestedPerkPoints + pair.RightPerk.InvestedPerkPoints;
    QPointer<PerksPanel> self(this);
    const HeldBalances::Held held = Shop::holdGems(cost);
    NetworkHelper::PerkReset(
        hero, node, cost,
        [self, hero, node, heldLeft, chosenLeft, cost, held, points] {
            Shop::releaseGems(held);
            Main::setGem(Main::gem() - cost);
            Main::setPerkPoints(Main::perkPoints() + points);
            if (!self) return;
            self->succeeded(hero, node, heldLeft, true, points);
            Q_EMIT self->chainBreak(node, chosenLeft);
        },
        [self, held](const std::string&) {
            Shop::releaseGems(held);
            if (self) self->failed();
        });
}

void PerksPanel::succeeded(const std::string& hero, int node, bool isLeft, bool reset, int)
{
    PerksManager& model = PerksModel();
    const int side = isLeft ? 0 : 1;
    if (reset) {
        model.ResetPerks(hero, node);
        model.ApplyModifier(hero, node, side, 0, true);
    } else {
        model.RankUpPerk(hero, node, isLeft);
        int left = 0, right = 0;
        model.GetPerksPairProgress(hero, node, left, right);
        const auto& tree = model.PerksData.at(hero).Perks.at(static_cast<std::size_t>(node));
        const PerkConfigurationData& perk = isLeft ? tree.LeftPerk : tree.RightPerk;
        model.ApplyModifier(hero, node, side, static_cast<float>(perk.CalculateValue(isLeft ? left : right)),
                            false);
    }
    rankUpInProgress = false;
    UpdateList();
    // The perks lesson waits for a point to be spent.
    if (!reset) InGameTutorial::PerkUpdate();
}

void PerksPanel::failed()
{
    // The service refused or did not answer: nothing changed, and the screen takes actions again.
    rankUpInProgress = false;
    if (PopupScript* popups = PopupScript::instance())
        popups->showInfoLarge(QString(), label("popup.could_not_perform"));
    Q_EMIT changed();
}
