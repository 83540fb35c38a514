/*
 * Works on trees of scene items and builds reward icons, with the currency and relic texts beside
 * them. The layer setters share one tree walk and differ in the type they look for on the way.
 * GetItemImage chooses a branch by a word in the loot item's name, takes a template name and
 * mostly a sprite from a catalogue, and hands both through copyOf to SetReward, which makes the
 * copy. A failed lookup of settings or template ends in null, so callers must be ready for no
 * icon.
 */
#include "Util.h"

#include "DisplayCatalogues.h"
#include "Globals.h"
#include "Hero.h"
#include "Log.h"
#include "Main.h"
#include "Markup.h"
#include "Node.h"
#include "NumberFormat.h"
#include "ObjectTemplate.h"
#include "Particles.h"
#include "Rig.h"
#include "SpriteReferenceList.h"

#include <QtCore/QLocale>
#include <QtQuick/QQuickItem>
#include <QtSvg/QSvgRenderer>

#include <functional>

namespace {

// Visits an item, then each child item in order, depth first; a missing item is ignored.
void visitTree(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item) return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        visitTree(child, visit);
}

} // namespace

void Util::SetLayerRecursively(QQuickItem* object, int layer)
{
    visitTree(object, [layer](QQuickItem* item) {
        if (auto* node = qobject_cast<engine::Node*>(item)) node->setRenderLayer(layer);
    });
}

void Util::SetSortingLayerRecursively(QQuickItem* object, const QString& sortingLayer)
{
    visitTree(object, [&](QQuickItem* item) {
        if (auto* rig = qobject_cast<engine::Rig*>(item)) rig->setSortingLayer(sortingLayer);
    });
}

void Util::SetParticleSortingLayerRecursively(QQuickItem* object, const QString& sortingLayer)
{
    visitTree(object, [&](QQuickItem* item) {
        // Particle objects are sought among the QObject children, which need not be visual items;
        // the sorting layer goes to the node that their system is, not to the object found.
        for (QObject* child : item->children()) {
            auto* particles = qobject_cast<engine::Particles*>(child);
            if (!particles) continue;
            if (auto* system = qobject_cast<engine::Node*>(particles->system()))
                system->setSortingLayer(sortingLayer);
        }
    });
}

QQuickItem* Util::SetReward(const ObjectTemplate* imageTemplate, const QString& sprite, QQuickItem* parent)
{
    if (!imageTemplate) return nullptr;
    QQuickItem* copy = imageTemplate->instantiate(parent);
    // With an empty sprite the copy keeps the template's own picture and size.
    if (!sprite.isEmpty()) {
        // The template's picture shows the sprite instead, at the sprite's own size.
        copy->setProperty("override", sprite);
        // The SVG is loaded here only to read its size. If it cannot be loaded the size is
        // invalid, and the copy keeps the template's size.
        const QSize own = QSvgRenderer(QStringLiteral(":/art/") + sprite).defaultSize();
        if (own.isValid()) copy->setSize(own);
    }
    return copy;
}

bool Util::CountCornersVisibleFrom(const QQuickItem* item, const QRectF& screen, const QQuickItem* host)
{
    if (!item || !host) return false;
    const QRectF box(0, 0, item->width(), item->height());
    // QRectF corners lie on the true edges: a box 10 wide has its right corners at x 10, where a
    // QRect would give 9.
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        // Each corner is mapped by itself because scaling or rotation between the item and the
        // host moves them differently. On a screen from 0 to 800 a corner at x 799 passes and one
        // at 800 fails.
        const QPointF p = host->mapFromItem(item, corner);
        const bool inside = p.x() >= screen.left() && p.x() < screen.right() && p.y() >= screen.top() &&
                            p.y() < screen.bottom();
        if (!inside) return false;
    }
    return true;
}

QString Util::FormatCurrency(double amount, const QString& isoCurrencyCode)
{
    // Qt gives ISO codes in capitals, so "usd" has to become "USD" to match.
    const QString wanted = isoCurrencyCode.toUpper();
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales)
        if (locale.currencySymbol(QLocale::CurrencyIsoCode) == wanted) return locale.toCurrencyString(amount);
    // Reached when no locale uses the code; the text is then the bare number, without a currency
    // sign.
    return QString::fromStdString(rules::formatNumber(amount, "0.00"));
}

std::string_view Util::RarityToSpriteName(std::string_view word)
{
    engine::Log::info("Try get rarity " + std::string(word));
    return rules::Util::RarityToSpriteName(word);
}

QString Util::RarityTint(std::string_view rarity)
{
    const auto c = Globals::Colors::RuneColors::GetRuneColor(rarity);
    // The four entries are red, green, blue and alpha, each as a share from 0 to 1, as fromRgbF
    // expects.
    return engine::Markup::gameColourText(QColor::fromRgbF(c[0], c[1], c[2], c[3]));
}

std::string Util::GetRelicColor(const Hero* hero)
{
    if (!hero) return "Bronze";
    if (hero->phase == 1) return "Silver";
    if (hero->phase == 2) return "Gold";
    return "Bronze";
}

std::string Util::GetRelicReference(const std::string& heroName)
{
    const Hero* hero = Main::GetHero(heroName);
    // No hero or phase 0 gives Bronze, phase 1 Silver, and every other phase Gold. A hero "X" in
    // phase 1 is thus "Relics_Silver_X".
    const char* metal = !hero || hero->phase == 0 ? "Bronze" : hero->phase == 1 ? "Silver" : "Gold";
    return std::string("Relics_") + metal + "_" + heroName;
}

namespace {

// An empty result means either that the item is no BaseLootItem or that its rarity is unset;
// callers treat both alike.
std::string rarityOf(const OfflineBonusesData::ILootItem& item)
{
    if (auto* base = dynamic_cast<const OfflineBonusesData::BaseLootItem*>(&item))
        return base->Rarity.value_or("");
    return {};
}

// Null when no template has that name, so callers must test the copy before scaling or tinting it.
QQuickItem* copyOf(const std::string& templateName, const QString& sprite, QQuickItem* parent)
{
    auto found = ObjectTemplate::find(templateName);
    return Util::SetReward(found.get(), sprite, parent);
}

} // namespace

QQuickItem* Util::GetItemImage(const OfflineBonusesData::ILootItem& item, QQuickItem* parent,
                               const PossibleBonusItems& bonusItems, const ChestWindowItems& chests,
                               const SpriteReferenceList* relicSprites)
{
    const std::string name(item.name());
    // The words are tested in order and with their case: a name holding both "Chest" and "Rune" is
    // drawn as a chest, and "chest" in small letters does not match here.
    if (name.find("Chest") != std::string::npos) {
        // Chests are looked up by rarity alone, in their own catalogue; the item's name plays no
        // further part.
        const auto* settings = chests.GetItemSettings(rarityOf(item));
        if (!settings) return nullptr;
        QQuickItem* copy = copyOf(settings->imagePrefab, {}, parent);
        if (copy) copy->setScale(0.75);
        return copy;
    }
    if (name.find("Crystal") != std::string::npos) {
        const auto* settings = bonusItems.GetItemSettings(name);
        if (!settings) return nullptr;
        QQuickItem* copy = copyOf(settings->imagePrefab, QString::fromStdString(settings->sprite), parent);
        if (!copy) return nullptr;
        copy->setProperty("tint", RarityTint(rarityOf(item)));
        // Multiplies the template's own scale, so 0.8 becomes 1.2, whereas the chest and rune
        // branches overwrite it with 0.75.
        copy->setScale(copy->scale() * 1.5);
        return copy;
    }
    if (name.find("Relic") != std::string::npos) {
        // Relics have no lookup of their own: they borrow the template of the "Gems" entry and put
        // the hero's relic picture on it.
        const auto* gems = bonusItems.GetItemSettings("Gems");
        if (!gems) return nullptr;
        const auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(&item);
        const QString reference =
            QString::fromStdString(GetRelicReference(relics ? relics->HeroType : std::string()));
        // Without a sprite list the name stays empty, and the copy shows the template's picture.
        const QString sprite = relicSprites ? relicSprites->GetReference(reference) : QString();
        return copyOf(gems->imagePrefab, sprite, parent);
    }
    if (name.find("Rune") != std::string::npos) {
        const std::string rarity = rarityOf(item);
        // A rarity of "epic" looks up "rune.epic"; a rune without a rarity looks up plain "rune".
        const auto* settings = bonusItems.GetItemSettings(rarity.empty() ? "rune" : "rune." + rarity);
        if (!settings) return nullptr;
        QQuickItem* copy = copyOf(settings->imagePrefab, QString::fromStdString(settings->sprite), parent);
        if (copy) copy->setScale(0.75);
        return copy;
    }
    // Names that match none of the words above are looked up whole, and the copy keeps the
    // template's scale.
    const auto* settings = bonusItems.GetItemSettings(name);
    if (!settings) return nullptr;
    return copyOf(settings->imagePrefab, QString::fromStdString(settings->sprite), parent);
}
