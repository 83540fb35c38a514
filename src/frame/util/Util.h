#pragma once
// The game's utilities that work on scene objects: drawing layers of whole trees, reward copies,
// whether a rectangle is fully on screen, currency texts. The number and duration texts, the
// vocabulary, weighted picks and prices are in rules::Util, shared with the server.

#include "OfflineBonusesData.h"
#include "Vocabulary.h"

#include <QtCore/QRectF>
#include <QtCore/QString>

#include <string>
#include <string_view>

class QQuickItem;
class ObjectTemplate;
class Hero;
class PossibleBonusItems;
class ChestWindowItems;
class SpriteReferenceList;

class Util
{
public:
    // Sets the layer of an object and of every descendant that is a node, parents first.
    static void SetLayerRecursively(QQuickItem* object, int layer);
    // Sets the sorting layer of every rig (the game's sprite renderers) in the tree.
    static void SetSortingLayerRecursively(QQuickItem* object, const QString& sortingLayer);
    // The same for the particle systems in the tree.
    static void SetParticleSortingLayerRecursively(QQuickItem* object, const QString& sortingLayer);

    // A copy of the template under the parent; with a picture, the copy shows it (through its
    // `override`) at the picture's own size. None without a template.
    static QQuickItem* SetReward(const ObjectTemplate* imageTemplate, const QString& sprite,
                                 QQuickItem* parent);

    // Whether all four corners of an item, seen from `host`, lie inside `screen` (in host units;
    // right and bottom edges excluded).
    static bool CountCornersVisibleFrom(const QQuickItem* item, const QRectF& screen, const QQuickItem* host);

    // The amount as a currency text of the first locale that uses that ISO code, else "0.00" form.
    static QString FormatCurrency(double amount, const QString& isoCurrencyCode);

    // The relic tier word of a rarity word, after logging what was asked.
    static std::string_view RarityToSpriteName(std::string_view word);

    // The tint of a picture of that rarity, as the templates take it: the rarity's colour
    // (Globals::Colors::RuneColors), the common one for a word that names no rarity.
    static QString RarityTint(std::string_view rarity);

    // "Silver" for a hero at tier 1, "Gold" at tier 2, "Bronze" otherwise or for no hero.
    static std::string GetRelicColor(const Hero* hero);
    // The relic picture's name of a hero: "Relics_" + its tier's metal + "_" + the name.
    static std::string GetRelicReference(const std::string& heroName);
    // A new reward icon for a loot item under `parent`, from the catalogues and the relic pictures;
    // none when the catalogues have no picture for it.
    static QQuickItem* GetItemImage(const OfflineBonusesData::ILootItem& item, QQuickItem* parent,
                                    const PossibleBonusItems& bonusItems, const ChestWindowItems& chests,
                                    const SpriteReferenceList* relicSprites);
};
