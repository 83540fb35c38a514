/*
 * Switches between three panels with a row of three buttons, where one index from 0 to 2 ties a
 * button to its panel and its looks. A click swaps the panels and then restyles the whole row, and
 * selectedTabIndex remembers which panel the next click has to hide.
 */
#include "BuffsTabsScript.h"

#include "Localizer.h"
#include "Node.h"
#include "PopupScript.h"
#include "SoundManager.h"

void BuffsTabsScript::onCreate()
{
    connect(journeysBtn, &engine::Pressable::clicked, this, [this] { onTabClick(0); });
    connect(potionsBtn, &engine::Pressable::clicked, this, [this] { onTabClick(1); });
    connect(spellsBtn, &engine::Pressable::clicked, this, [this] { onTabClick(2); });
}

void BuffsTabsScript::onStart()
{
    selectedTabIndex = 0;
    // Restyles the buttons only, so the first panel must already be the one showing.
    showLooks(0);
}

void BuffsTabsScript::onTabClick(int tab)
{
    std::array<QQuickItem*, 3> panels{journeys, potions, spells};
    // A tab without its panel is not open yet.
    if (!panels[static_cast<std::size_t>(tab)]) {
        if (PopupScript* popups = PopupScript::instance())
            popups->ShowInfoPopup(engine::Localizer::instance().tr(QStringLiteral("buffs.soon.title")),
                                  engine::Localizer::instance().tr(QStringLiteral("buffs.soon.text")));
        return;
    }
    if (tab == selectedTabIndex) return;
    SoundManager::PlaySound(SoundType::TopNavigation);
    // Needs the old index, so it runs before selectedTabIndex is overwritten.
    engine::Node::setActive(panels[static_cast<std::size_t>(selectedTabIndex)], false);
    engine::Node::setActive(panels[static_cast<std::size_t>(tab)], true);
    selectedTabIndex = tab;
    showLooks(tab);
}

void BuffsTabsScript::showLooks(int tab)
{
    // The row is the selected tab, the column the button: tab 1 gives inactive_left_sep,
    // active_middle, inactive_right_sep.
    static constexpr const char* looks[3][3] = {{"active_1st", "inactive_right_sep", "inactive"},
                                                {"inactive_left_sep", "active_middle", "inactive_right_sep"},
                                                {"inactive", "inactive_left_sep", "active_last"}};
    engine::Pressable* buttons[] = {journeysBtn, potionsBtn, spellsBtn};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setProperty("look", QString::fromLatin1(looks[tab][i]));
}
