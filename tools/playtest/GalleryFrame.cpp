// The gallery's pictures of the game's frame: the loading scene, the options, the game scene with
// its bars and panels on phones of several shapes, the small popups and banners over the fight, and
// the profile with its library.

#include "GalleryEntries.h"

#include "ButtonNotificationsAgent.h"
#include "GalleryStage.h"
#include "Localizer.h"
#include "NavigationScript.h"
#include "PopupScript.h"

#include <QtCore/QMarginsF>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtQuick/QQuickItem>

#include <string>

namespace {

// The first scene, a start without the service, the widgets, the options and the statistics.
void addLoadingAndOptions(Gallery& gallery)
{
    // The first scene, as a new start shows it.
    gallery.add("loading", [](GalleryStage& s) { s.play(1.0); });
    // A start without the service: the loading scene's notice with its retry.
    gallery.add("loading-offline", [](GalleryStage& s) {
        s.run("server down");
        s.play(8.0);
    });
    gallery.add("widgets", [](GalleryStage& s) { s.open("WidgetSheet"); });
    // The options as the game scene's settings button opens them, with the player's id in them.
    gallery.add("options", tapsInFight({"Settings"}, 0.3));
    gallery.add("languages", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("tap Settings");
        s.play(0.3);
        s.run("tap LanguageButton");
    });
    gallery.add("name-popup", tapsInFight({"Settings", "ChangeName"}, 0.3));
    gallery.add("statistics", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("tap Settings");
        s.play(0.3);
        s.run("tap ShowStats");
        s.play(0.3);
    });
}

// The game scene with its bars, each panel of the navigation bar, the exit question, a toast, the
// tap bonus, and the bars kept clear of a phone's notches.
void addGameScene(Gallery& gallery)
{
    gallery.add("game", playIntoFight);
    for (const char* tab : {"Heroes", "Buffs", "Shop", "Rewards"})
        gallery.add(std::string("panel-") + tab, tapsInFight({std::string(tab) + "Tab"}, 0.3));
    gallery.add("exit-popup", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("back");
        s.play(0.3);
    });
    // Yes pressed while the last report finds no service: the game is leaving.
    gallery.add("exit-popup-leaving", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("back");
        s.play(0.3);
        s.run("server down");
        s.run("tap ExitYes");
        s.play(0.5);
    });
    // In the opening battle, which cannot be left yet.
    gallery.addTutorial("exit-popup-opening", QSize(), true, [](GalleryStage& s) {
        s.play(8.0);
        s.run("back");
        s.play(0.3);
    });
    gallery.add("toast", tapsInFight({"SocialTab"}, 0.5));
    gallery.add("tap-bonus", [](GalleryStage& s) {
        s.play(14.0);
        for (int k = 0; k < 6; ++k) {
            s.run("tap 0.7,0.5");
            s.play(0.1);
        }
        s.play(0.3);
    });
    // A tall phone with a notch above and a gesture bar below: the bars keep clear of both.
    const QSize notchedPhone{750, 1624};
    const QMarginsF notches{0, 132, 0, 102};
    gallery.addNotched("frame-notch", notchedPhone, notches, playIntoFight);
    gallery.addNotched("frame-notch-map", notchedPhone, notches, tapsInFight({"WorldMapButton"}, 1.0));
}

// The popups and banners that the popup host raises over the fight, and the notice of a lost
// connection.
void addPopups(Gallery& gallery)
{
    gallery.add("info-large", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->showInfoLarge("nav.social.title", "nav.social.text");
        s.play(0.3);
    });
    // As the game's failures show it: a short message with no caption.
    gallery.add("info-large-plain", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->showInfoLarge(QString(), "popup.could_not_perform");
        s.play(0.3);
    });
    gallery.add("explanation-bubble", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->ShowMiniExplanationPopup({-180, 300}, {360, 170}, true,
                                                          "nav.buffs_locked.title", "nav.buffs_locked.text");
        s.play(0.3);
    });
    // The notice as it lies over the game once the service is lost.
    gallery.add("no-connection", [](GalleryStage& s) {
        playIntoFight(s);
        s.open("NoConnectionPopup", {{"active", true}});
    });
    // The red dots on the bar, on a tab and on the profile, as the agent draws them.
    gallery.add("badges", [](GalleryStage& s) {
        playIntoFight(s);
        auto* nav = NavigationScript::instance();
        QQuickItem* root = nav->node();
        const auto anchor = [root](const char* name) { return root->findChild<QQuickItem*>(name); };
        ButtonNotificationsAgent::DrawNotifications(
            nullptr, {anchor("HeroesTabBadges"), anchor("RewardsTabBadges"), anchor("RewardsTabBadges")},
            true);
        s.run("tap BuffsTab");
        s.play(0.3);
        ButtonNotificationsAgent::DrawNotifications(root->findChild<QQuickItem*>("JourneySlot1"), {}, true);
        s.play(0.3);
    });
    // The battle's banners, raised through the popup host.
    gallery.add("stage-banner", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->toggleStagePopup(
            engine::Localizer::instance().tr(QStringLiteral("battle.stage")).arg(12));
        s.play(0.5);
    });
    gallery.add("boss-banner", [](GalleryStage& s) {
        playIntoFight(s);
        QQuickItem* banner = PopupScript::instance()->bossBanner();
        banner->setProperty("title", QStringLiteral("battle.boss"));
        banner->setProperty(
            "mods", QStringList{QStringLiteral("battle.mod.health"), QStringLiteral("battle.mod.damage")});
        PopupScript::instance()->toggleBossPopup(0, 2);
        s.play(0.5);
    });
}

// The profile: its sign-ins and the library, an enemy's info and a locked hero's; and the profile
// on a short screen with a notch, and on a phone whose notch leaves too little room for it at full
// size: it shrinks into the safe area and keeps inside it.
void addProfile(Gallery& gallery)
{
    const Gallery::SetUp profile = tapsInFight({"ProfileButton"}, 0.3);
    gallery.add("profile", profile);
    gallery.addNotched("profile-notch-short", {768, 1024}, {0, 60, 0, 40}, profile);
    gallery.addNotched("profile-notch", {750, 1334}, {0, 56, 0, 42}, profile);
    gallery.add("library", tapsInFight({"ProfileButton", "LibraryTab"}, 0.3));
    gallery.add("library-enemy", [](GalleryStage& s) {
        playIntoFight(s);
        tapEach(s, {"ProfileButton", "LibraryTab"});
        s.dragToAndTap("LibraryEnemyB1", "0.5,0.7 0.5,0.6");
        s.play(0.5);
    });
    gallery.add("library-locked", tapsInFight({"ProfileButton", "LibraryTab", "LibraryArthur3"}, 0.3));
}

} // namespace

void addFrameEntries(Gallery& gallery)
{
    addLoadingAndOptions(gallery);
    addGameScene(gallery);
    addPopups(gallery);
    addProfile(gallery);
}
