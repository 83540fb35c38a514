#pragma once
// Shows every reward as a few small sprites that burst out where it was earned and fly to the
// counter or tab that keeps it: gold, mana, dust and gems to their counters, chests and hourglasses
// to the Rewards tab, runes, crystals and relics to the Heroes tab, journey hourglasses to the
// Buffs tab. The sprites are decoration: the giver sets the balance itself.

#include "BaseSingleton.h"
#include "OfflineBonusesData.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQuick/QQuickItem>

#include <cstddef>
#include <string>

namespace engine {
class AudioSource;
}
Q_MOC_INCLUDE("AudioSource.h")

// What a sprite shows of the record it stands for: its picture, tinted or not, and the chest
// rarity whose sound it makes.
struct LootLook
{
    QString art;
    QString tint;
    std::string rarity = "common";
    // A picture laid over the art: a rune's family sign on its stone.
    QString mark;

    // A chest of its rarity, the relics of a hero in the metal of its tier, a rune's stone of its
    // rarity with its family's sign.
    static LootLook chest(const std::string& rarity);
    static LootLook relics(const std::string& hero);
    static LootLook rune(const std::string& family, const std::string& rarity);
    // The look of a loot record: the above for chests, runes and relics, crystals tinted by rarity.
    static LootLook of(const OfflineBonusesData::ILootItem& item);
};

class DropResourceManager : public SINGLETON_BASE(DropResourceManager)
{
    Q_OBJECT
    QML_ELEMENT
    // Under the panels and popups, and over them.
    Q_PROPERTY(QQuickItem* enemyDropPanel MEMBER enemyDropPanel REQUIRED)
    Q_PROPERTY(QQuickItem* topLayerDropPanel MEMBER topLayerDropPanel REQUIRED)
    // The scene to find the counters and tabs in, by their names.
    Q_PROPERTY(QQuickItem* scene MEMBER scene REQUIRED)
    Q_PROPERTY(engine::AudioSource* audioSource MEMBER audioSource REQUIRED)

public:
    explicit DropResourceManager(QObject* parent = nullptr) : BaseSingleton(parent) {}

    // The kind's usual count of sprites: 2 to 3 of mana, gems and dust, 3 to 9 of gold, one of the
    // rest; a kind it does not know spawns nothing.
    void SpawnResources(const std::string& resource, QQuickItem* parent, bool topLayer, bool isBoss,
                        const LootLook& look = {}, bool moveToResources = true, bool increaseSize = false,
                        bool speedUp = false);
    // Exactly `count` sprites.
    void SpawnResourceCount(const std::string& resource, QQuickItem* parent, int count, bool topLayer,
                            bool isBoss, const LootLook& look = {}, bool moveToResources = true,
                            bool increaseSize = false, bool speedUp = false);

    // Makes one loot sprite to rest on the enemies' drop panel, unless `count` rest there already: the
    // sprites of a busy fight's kills are made at its start rather than in its frames. True when it
    // made one.
    bool prepareSprites(std::size_t count);

    // The usual count for a kind, drawn; 0 for a kind that has no sprite.
    static int usualCount(const std::string& resource);
    // The name of what a kind flies to: its counter's icon, or a tab.
    static QString targetName(const std::string& resource);
    // The sound of one sprite of that kind: gold and runes one of three clips at random, a chest the
    // clip of its rarity's band, nothing for a kind without a sound (or a chest of an unknown rarity).
    static QUrl lootClip(const std::string& resource, const std::string& rarity);

protected:
    void onCreate() override;

private:
    void spawnOne(const std::string& resource, QQuickItem* parent, bool topLayer, const LootLook& look,
                  bool moveToResources, bool increaseSize, bool speedUp);
    void playSound(const std::string& resource, const LootLook& look);
    // The counter or tab that a kind flies to, in `scene`.
    QQuickItem* targetOf(const std::string& resource);

    QQuickItem* enemyDropPanel = nullptr;
    QQuickItem* topLayerDropPanel = nullptr;
    QQuickItem* scene = nullptr;
    engine::AudioSource* audioSource = nullptr;
    QHash<QString, QPointer<QQuickItem>> targets_;
};
