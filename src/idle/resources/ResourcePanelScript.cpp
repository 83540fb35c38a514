#include "ResourcePanelScript.h"

#include "Globals.h"
#include "Main.h"
#include "NumberText.h"

void ResourcePanelScript::onCreate()
{
    Instance = this;
    auto listen = [this](engine::Event<double>& event, QQuickItem* counter, auto read) {
        event.connect(lifetime(),
                      [this, counter, read](double change) { show(counter, read(), change > 0); });
    };
    listen(Globals::Events::OnGoldChange, goldCounter, [] { return Globals::gold(); });
    listen(Globals::Events::OnManaChange, manaCounter, [] { return Globals::mana(); });
    // Gems and dust are heard before they are stored, so the counter adds the change itself.
    Globals::Events::OnDustChange.connect(
        lifetime(), [this](double change) { show(dustCounter, Globals::dust() + change, true); });
    Globals::Events::OnGemsChange.connect(
        lifetime(), [this](double change) { show(gemsCounter, Globals::gem() + change, true); });
    // Spending gems and dust is not announced; the panel looks again each frame it is told to.
    Main::onApplicationQuit.connect(lifetime(), [this] {
        Globals::Events::OnGoldChange.disconnect(lifetime());
        Globals::Events::OnManaChange.disconnect(lifetime());
    });
}

void ResourcePanelScript::onDestroy()
{
    if (Instance == this) Instance = nullptr;
}

void ResourcePanelScript::initResources()
{
    show(goldCounter, Globals::gold(), false);
    show(manaCounter, Globals::mana(), false);
    show(dustCounter, Globals::dust(), false);
    show(gemsCounter, Globals::gem(), false);
}

// TODO(feature): battle: the stage banner with its wave icons belongs to the battle's header.
void ResourcePanelScript::updateWaveIcons() {}

void ResourcePanelScript::show(QQuickItem* counter, double value, bool grew)
{
    counter->setProperty("text", QString::fromStdString(rules::Util::valToTextWholeNumbers(value)));
    if (grew) QMetaObject::invokeMethod(counter, "pulse");
}

#include "moc_ResourcePanelScript.cpp"
