/*
 * Turns the name of a reward kind, such as "Gold" or "Rune", into sprites on a panel, with a clip
 * for each. SpawnResources draws a count and passes it to SpawnResourceCount, which runs spawnOne
 * and playSound once per sprite. spawnOne takes an item from ScenePool, dresses it from the
 * LootLook or the kind's default art, and hands it to its ResourceSpawnSprite with the target to
 * fly to. The kind's string is the only link between defaultArt, usualCount, targetName and
 * lootClip, so a new kind needs an entry in each of them. prepareSprites can fill the pool
 * beforehand, and targets_ keeps the counters already found.
 */
#include "DropResourceManager.h"

#include "AudioSource.h"
#include "Letters.h"
#include "Random.h"

#include "Config.h"
#include "Main.h"
#include "ObjectTemplate.h"
#include "Options.h"
#include "PrefabReferences.h"
#include "ResourceSpawnSprite.h"
#include "ScenePool.h"
#include "StateProbe.h"
#include "Util.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr double enlarged = 1.3;
// Both ends of these ranges can be drawn: usualCount adds 1 to the upper one because the random
// range leaves its end out.
constexpr int leastGold = 3;
constexpr int mostGold = 9;
constexpr int leastCurrency = 2;
constexpr int mostCurrency = 3;

QUrl sound(const char* name)
{
    return QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name)));
}

// The art of each kind's sprite when the record it stands for does not choose one.
QString defaultArt(const std::string& resource)
{
    if (resource == "Gold") return QStringLiteral("loot/coin.svg");
    if (resource == "Mana") return QStringLiteral("loot/mana.svg");
    if (resource == "Dust") return QStringLiteral("loot/dust.svg");
    if (resource == "Gems") return QStringLiteral("loot/gem.svg");
    if (resource == "Chest") return QStringLiteral("icons/chest.svg");
    if (resource == "Rune") return QStringLiteral("icons/rune.svg");
    if (resource == "Crystals") return QStringLiteral("icons/crystal.svg");
    if (resource == "Relics") return QStringLiteral("icons/relic.svg");
    // Matched by prefix, so "Hourglass Reward" and "Hourglass Journey" share one picture; a kind
    // not listed here gets the question mark.
    if (resource.starts_with("Hourglass")) return QStringLiteral("icons/hourglass.svg");
    return QStringLiteral("icons/question.svg");
}

} // namespace

// An empty rarity counts as common. The lower-case word serves both as part of the file name and
// as the rarity that picks the sound: "Epic" gives "chests/epic-closed.svg" and later the clip
// "chest_epic".
LootLook LootLook::chest(const std::string& rarity)
{
    const std::string word = rules::lower(rarity.empty() ? std::string("common") : rarity);
    return {QString::fromStdString("chests/" + word + "-closed.svg"), {}, word, {}};
}

LootLook LootLook::relics(const std::string& hero)
{
    // Relics of a hero not yet owned show the plain cup.
    if (hero.empty() || !Main::GetHero(hero)) return {};
    // GetRelicReference is asked only for a hero that GetHero has found. The default look returned
    // above has no art, which makes spawnOne fall back to "icons/relic.svg".
    return {QString::fromStdString("items/" + Util::GetRelicReference(hero) + ".svg"), {}, "common", {}};
}

// The stone's rarity and the family's sign are separate pictures; without a family the mark stays
// empty and the bare stone is shown.
LootLook LootLook::rune(const std::string& family, const std::string& rarity)
{
    const std::string word = rules::lower(rarity.empty() ? std::string("common") : rarity);
    LootLook look{QString::fromStdString("runes/stone-" + word + ".svg"), {}, word, {}};
    if (!family.empty()) look.mark = QString::fromStdString("runes/" + rules::lower(family) + ".svg");
    return look;
}

// Tries the record's concrete type by dynamic_cast, one after another. A record of another type
// leaves with the default look, whose empty art makes spawnOne use the picture of the kind.
LootLook LootLook::of(const OfflineBonusesData::ILootItem& item)
{
    using Data = OfflineBonusesData;
    if (const auto* chest = dynamic_cast<const Data::Chest*>(&item))
        return LootLook::chest(chest->Rarity.value_or("common"));
    if (const auto* rune = dynamic_cast<const Data::Rune*>(&item))
        return LootLook::rune(rune->Family, rune->Rarity.value_or("common"));
    if (const auto* relics = dynamic_cast<const Data::Relics*>(&item))
        return LootLook::relics(relics->HeroType);
    LootLook look;
    if (const auto* crystals = dynamic_cast<const Data::Crystals*>(&item)) {
        // The crystal's own picture, pale so that its rarity's tint shows as it does in the chest.
        if (!crystals->Type.empty()) look.art = QString::fromStdString("items/" + crystals->Type + ".svg");
        look.tint = Util::RarityTint(crystals->Rarity.value_or("common"));
    }
    return look;
}

void DropResourceManager::onCreate()
{
    BaseSingleton::onCreate();
    // The volume is set once here because the event below only brings later changes.
    if (audioSource) audioSource->setVolume(Options::effectsVolume());
    Options::onChangeEffectsVolume.connect(lifetime(), [this](float volume) {
        if (audioSource) audioSource->setVolume(volume);
    });
    // The rewards on their way over the panels, to see that a collect sends its loot flying.
    StateProbe::add(lifetime(), "rewardsFlying", [this] {
        int flying = 0;
        // Only direct children of the top panel are counted, and only visible ones that carry a
        // ResourceSpawnSprite; sprites on the enemies' panel are left out.
        if (topLayerDropPanel)
            for (const QQuickItem* sprite : topLayerDropPanel->childItems())
                if (sprite->isVisible() && sprite->findChild<ResourceSpawnSprite*>()) ++flying;
        return StateProbe::Value(flying);
    });
}

int DropResourceManager::usualCount(const std::string& resource)
{
    // The sprites only show what was paid already.
    auto& random = engine::Random::cosmetic();
    if (resource == "Mana" || resource == "Gems" || resource == "Dust")
        return random.range(leastCurrency, mostCurrency + 1);
    if (resource == "Gold") return random.range(leastGold, mostGold + 1);
    if (resource == "Chest" || resource == "Rune" || resource == "Crystals" || resource == "Relics" ||
        resource.starts_with("Hourglass"))
        return 1;
    // Zero makes the loop in SpawnResourceCount run no turn, so an unknown kind shows no sprite
    // and plays no sound.
    return 0;
}

// These names must match the objectName of the items in the scene, because targetOf searches by
// them. Hourglasses are matched by their full name here, as the two kinds go to different tabs.
QString DropResourceManager::targetName(const std::string& resource)
{
    if (resource == "Gold") return QStringLiteral("GoldIcon");
    if (resource == "Mana") return QStringLiteral("ManaIcon");
    if (resource == "Dust") return QStringLiteral("DustIcon");
    if (resource == "Gems") return QStringLiteral("GemsIcon");
    if (resource == "Chest" || resource == "Hourglass Reward") return QStringLiteral("RewardsTab");
    if (resource == "Rune" || resource == "Crystals" || resource == "Relics")
        return QStringLiteral("HeroesTab");
    if (resource == "Hourglass Journey") return QStringLiteral("BuffsTab");
    return {};
}

void DropResourceManager::SpawnResources(const std::string& resource, QQuickItem* parent, bool topLayer,
                                         bool isBoss, const LootLook& look, bool moveToResources,
                                         bool increaseSize, bool speedUp)
{
    if (resource.empty()) return;
    SpawnResourceCount(resource, parent, usualCount(resource), topLayer, isBoss, look, moveToResources,
                       increaseSize, speedUp);
}

void DropResourceManager::SpawnResourceCount(const std::string& resource, QQuickItem* parent, int count,
                                             bool topLayer, bool, const LootLook& look, bool moveToResources,
                                             bool increaseSize, bool speedUp)
{
    for (int i = 0; i < count; ++i) {
        spawnOne(resource, parent, topLayer, look, moveToResources, increaseSize, speedUp);
        playSound(resource, look);
    }
}

void DropResourceManager::spawnOne(const std::string& resource, QQuickItem* parent, bool topLayer,
                                   const LootLook& look, bool moveToResources, bool increaseSize,
                                   bool speedUp)
{
    const Refs* ref = Config::prefabRefs ? Config::prefabRefs->getResourcePrefab(resource) : nullptr;
    QQuickItem* panel = topLayer ? topLayerDropPanel : enemyDropPanel;
    if (!ref || !ref->obj || !panel) return;
    // Loot flies by the dozen: a landed sprite rests in the pool for the next one, which is dressed
    // anew from head to foot.
    QQuickItem* sprite = ScenePool::take(*ref->obj, panel);
    // A pooled sprite may still have the enlarged scale of its last flight. Without this reset the
    // factor below would build up: 1.3, then 1.69.
    sprite->setScale(1);
    // Art, tint and mark are written even when empty, so that nothing of the sprite's previous
    // loot shows through.
    sprite->setProperty("art", look.art.isEmpty() ? defaultArt(resource) : look.art);
    sprite->setProperty("tint", look.tint);
    sprite->setProperty("mark", look.mark);
    // Half the size is taken off the position so that the sprite's middle, not its top left
    // corner, lies on the point. Without a parent that point is the centre of the panel.
    const QPointF half(sprite->width() / 2, sprite->height() / 2);
    // At the parent's own point, the origin of its node: the feet of a fighter, the middle of a card.
    const QPointF at =
        parent ? parent->mapToItem(panel, QPointF(0, 0)) : QPointF(panel->width() / 2, panel->height() / 2);
    sprite->setPosition(at - half);
    if (increaseSize) sprite->setScale(sprite->scale() * enlarged);
    auto* motion = sprite->findChild<ResourceSpawnSprite*>();
    if (!motion) return;
    motion->Init(resource, targetOf(resource), moveToResources, speedUp);
}

bool DropResourceManager::prepareSprites(std::size_t count)
{
    // Every kind flies on the one sprite template; gold, the commonest, names it.
    const Refs* ref = Config::prefabRefs ? Config::prefabRefs->getResourcePrefab("Gold") : nullptr;
    // The null checks come first because the count of resting sprites needs both the panel and the
    // template's name.
    if (!ref || !ref->obj || !enemyDropPanel || ScenePool::resting(enemyDropPanel, ref->obj->name()) >= count)
        return false;
    // The new sprite is retired at once, so it rests in the pool until spawnOne takes it. One call
    // makes at most one, so a caller can spread the work by calling until it returns false.
    ScenePool::retire(ScenePool::make(*ref->obj, enemyDropPanel));
    return true;
}

QQuickItem* DropResourceManager::targetOf(const std::string& resource)
{
    const QString name = targetName(resource);
    if (name.isEmpty() || !scene) return nullptr;
    // A kill drops a dozen sprites, and a search of the whole scene for each one's counter costs a
    // busy fight more than the sprites themselves: each counter is found once.
    QPointer<QQuickItem>& found = targets_[name];
    if (!found) found = scene->findChild<QQuickItem*>(name);
    return found;
}

QUrl DropResourceManager::lootClip(const std::string& resource, const std::string& rarity)
{
    static const std::array<const char*, 3> gold{"coin_collect", "coin_collect_2", "coin_collect_3"};
    static const std::array<const char*, 3> runes{"rune_1", "rune_2", "rune_3"};
    auto oneOf = [](const std::array<const char*, 3>& clips) {
        // The range's end is left out, so the index is 0, 1 or 2 and stays inside the three clips.
        return sound(clips[static_cast<std::size_t>(engine::Random::cosmetic().range(0, 3))]);
    };
    if (resource == "Gold") return oneOf(gold);
    if (resource == "Rune") return oneOf(runes);
    if (resource == "Gems") return sound("gem_collect");
    if (resource == "Mana") return sound("mana_collect");
    if (resource == "Dust") return sound("dust_collect");
    if (resource == "Crystals") return sound("crystal_collect");
    if (resource == "Relics") return sound("relic_collect");
    if (resource == "Chest") {
        // Compared in lower case, so "Rare" and "rare" give the same clip. A rarity outside the
        // three bands falls through to the empty URL at the end.
        const QString band = QString::fromStdString(rarity).toLower();
        if (band == QLatin1String("common") || band == QLatin1String("uncommon"))
            return sound("chest_common");
        if (band == QLatin1String("rare") || band == QLatin1String("supreme")) return sound("chest_rare");
        if (band == QLatin1String("epic") || band == QLatin1String("legendary")) return sound("chest_epic");
    }
    return {};
}

void DropResourceManager::playSound(const std::string& resource, const LootLook& look)
{
    if (!audioSource) return;
    const QUrl clip = lootClip(resource, look.rarity);
    // A kind without a clip, such as an hourglass, leaves before the source is touched, so it does
    // not replace the clip set there.
    if (clip.isEmpty()) return;
    audioSource->setSource(clip);
    audioSource->play();
}
