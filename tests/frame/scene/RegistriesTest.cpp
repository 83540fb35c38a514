/*
 * Reads the tables that map names to templates and sprites, both from short texts made for the
 * test and from the game's own config, and looks entries up again. A lookup can miss in several
 * ways: the name is not listed, it stands in another list, or its template does not exist. The
 * tests fix which misses are silent, which are logged and which malformed rows throw. The last
 * test makes a template into an item under a parent.
 */
#include "HeroKinds.h"
#include "ObjectTemplate.h"
#include "PrefabReferences.h"
#include "SceneFixture.h"
#include "SpriteReferenceList.h"
#include "SpriteReferences.h"
#include "TextResources.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// LoadingBackdrop is a template the game has; the other names are not.
constexpr const char* prefabTable = "heroes;Arthur0;LoadingBackdrop\n"
                                    "heroes;Arthur0;NoSuchHero\n"
                                    "heroes;Atlas0;NoSuchHero\n"
                                    "\n"
                                    "heroesShowcase;Arthur0;NoSuchShowcase\n"
                                    "popups;LoadingBackdrop\n"
                                    "popups;JourneyBulkCollect\n"
                                    "statusFx;Stunned\n"
                                    "resources;Gold;LoadingBackdrop\n"
                                    "resources;Mana;NoSuchLoot\n"
                                    "dragon;Dragon;LoadingBackdrop\n";

} // namespace

// Gives the suite its name; the inherited log watch fills `logged`, which these tests compare in
// full.
class RegistriesTest : public SceneFixture
{};

TEST_F(RegistriesTest, PrefabLookupsFindTheFirstEntryAndOnlyTemplatesThatExist)
{
    auto refs = PrefabReferences::parse(prefabTable, "config/PrefabReferences");
    ASSERT_TRUE(refs->getHeroPrefab("Arthur0"));
    // Arthur0 is listed twice, and the second row names a template that does not exist, so a
    // lookup that took the last row would come back empty.
    EXPECT_EQ(refs->getHeroPrefab("Arthur0")->name(), "LoadingBackdrop");
    // Three different misses: a listed name without a template, a name in the wrong case, and a
    // name that stands only in another list.
    EXPECT_FALSE(refs->getHeroPrefab("Atlas0"));
    EXPECT_FALSE(refs->getHeroPrefab("arthur0"));
    EXPECT_FALSE(refs->getEnemyPrefab("Arthur0"));

    ASSERT_TRUE(refs->getPopup("LoadingBackdrop"));
    EXPECT_FALSE(refs->getPopup("JourneyBulkCollect"));
    EXPECT_TRUE(refs->getStatusFx("Stunned"));
    EXPECT_FALSE(refs->getStatusFx("Frozen"));
    // A status effect's row holds a name alone. The template's name is made from it by adding
    // "Effect".
    EXPECT_EQ(PrefabReferences::statusFxTemplate("Stunned"), "StunnedEffect");

    // Held templates are resolved when the table is read.
    ASSERT_TRUE(refs->getResourcePrefab("Gold"));
    EXPECT_TRUE(refs->getResourcePrefab("Gold")->obj);
    // Mana is listed but its template does not exist, so the entry is there with an empty obj,
    // while the unlisted Gems gives no entry at all. A caller has to check both.
    ASSERT_TRUE(refs->getResourcePrefab("Mana"));
    EXPECT_FALSE(refs->getResourcePrefab("Mana")->obj);
    EXPECT_FALSE(refs->getResourcePrefab("Gems"));
    EXPECT_TRUE(refs->dragon.obj);
    // The table has no row for it, so the member stays empty.
    EXPECT_FALSE(refs->heroTeleport.obj);
    EXPECT_TRUE(logged.empty());
}

TEST_F(RegistriesTest, OnlyAnUnlistedShowcaseIsLogged)
{
    auto refs = PrefabReferences::parse(prefabTable, "config/PrefabReferences");
    // Listed, but without an existing template: an empty result and no message. Merlin0 below is
    // in no row and is logged.
    EXPECT_FALSE(refs->getHeroShowcase("Arthur0"));
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(refs->getHeroShowcase("Merlin0"));
    EXPECT_EQ(logged, std::vector<std::string>{"Reference for Merlin0 not found!"});
}

TEST_F(RegistriesTest, ABrokenRowStopsTheTable)
{
    // Each text holds a single bad row, so the throw can only come from that row: an unknown list
    // name, then a row without its template, then a row with nothing but its list name.
    for (const char* table : {"hero;Arthur0;Arthur0\n", "heroes;Arthur0\n", "dragon\n"})
        EXPECT_THROW(PrefabReferences::parse(table, "config/PrefabReferences"), ConfigError) << table;
    for (const char* table : {"chest;Rare;icons/chest.svg\n", "chests;Rare\n"})
        EXPECT_THROW(SpriteReferences::parse(table, "config/SpriteReferences"), ConfigError) << table;
}

TEST_F(RegistriesTest, SpriteLookupsTakeTheFirstOfARepeatedName)
{
    auto refs = SpriteReferences::parse("chests;Rare;icons/chest.svg\nchests;Rare;icons/gem.svg\n"
                                        "relics;Arthur.1;icons/relic.svg\n",
                                        "config/SpriteReferences");
    ASSERT_TRUE(refs->GetChestSprite("Rare"));
    EXPECT_EQ(refs->GetChestSprite("Rare")->sprite, "icons/chest.svg");
    EXPECT_TRUE(refs->GetRelicsSprite("Arthur.1"));
    // The relic list does hold Arthur.1, so the number after the dot counts as part of the name.
    EXPECT_FALSE(refs->GetRelicsSprite("Arthur.2"));
    EXPECT_FALSE(refs->GetChestSprite("Arthur.1"));
}

TEST_F(RegistriesTest, ASpriteListFindsWholeNamesOrPartsOfThem)
{
    // The order of the list matters. The exact name "button" stands last, so a search by part
    // finds button_action first, while a search by whole name must pass over both longer names.
    QQuickItem* root = build(R"(Node {
        SpriteReferenceList {
            objectName: "sprites"
            spriteReferences: ["ui/button_action.svg", "ui/button_disabled.svg", "ui/button.svg"]
        }
    })");
    auto* list = named<SpriteReferenceList>(root, "sprites");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetReference("button"), "ui/button.svg");
    EXPECT_EQ(list->FindItem("button"), "ui/button_action.svg");
    EXPECT_EQ(list->FindItem("disabled"), "ui/button_disabled.svg");
    // GetReference compares the name without folder and extension, and only in full. Its miss is
    // silent; the miss of FindItem below is logged.
    EXPECT_TRUE(list->GetReference("button_dis").isEmpty());
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(list->FindItem("gem").isEmpty());
    EXPECT_EQ(logged, std::vector<std::string>{"Can't find item gem"});
}

TEST_F(RegistriesTest, TheGamesTablesReadAndTheirSpritesExist)
{
    auto prefabs = PrefabReferences::load("config/PrefabReferences");
    // Keys are the hero's name and a tier digit, such as Arthur0. A hero added to heroNames()
    // fails here until both lists have all three tiers.
    for (std::string_view hero : rules::heroNames())
        for (char tier : {'0', '1', '2'}) {
            const std::string name = std::string(hero) + tier;
            EXPECT_TRUE(PrefabReferences::getRef(name, prefabs->heroes)) << name;
            EXPECT_TRUE(PrefabReferences::getRef(name, prefabs->heroesShowcase)) << name;
        }
    for (const char* effect : {"Stunned", "Slowed", "Bleeding", "Invulnerable"})
        EXPECT_TRUE(PrefabReferences::getRef(effect, prefabs->statusFx)) << effect;

    auto sprites = SpriteReferences::load("config/SpriteReferences");
    EXPECT_TRUE(sprites->GetRelicsSprite("Generic"));
    // Walks the lists that the registry itself reports, so a sprite added to one of them is
    // checked without a change here. Table paths are relative to the art folder in the
    // application's resources.
    for (const auto& [listName, list] : sprites->lists())
        for (const SpriteRef& entry : *list)
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/art/") + QString::fromStdString(entry.sprite)))
                << listName << " " << entry.name << " " << entry.sprite;
}

TEST_F(RegistriesTest, ATemplateIsMadeUnderItsParent)
{
    // A name that leads out of the template folder and an empty name both find nothing.
    EXPECT_FALSE(ObjectTemplate::find("../LoadingBackdrop"));
    EXPECT_FALSE(ObjectTemplate::find(""));
    auto backdrop = ObjectTemplate::find("LoadingBackdrop");
    ASSERT_TRUE(backdrop);
    QQuickItem* root = build("Node {}");
    QQuickItem* made = backdrop->instantiate(root);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parentItem(), root);
    // Both links matter in Qt Quick: the parent item puts the new item into the visual tree, while
    // the QObject parent deletes it along with itself.
    EXPECT_EQ(made->parent(), root);
    EXPECT_TRUE(logged.empty());
}
