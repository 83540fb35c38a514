/*
 * Writes the player's balances, stage and wave into the items of the top panel. Balances and wave
 * health are polled each frame and compared with the values last shown, so texts are written only
 * on a change. The stage follows a signal, while the wave markers change when updateWaveIcons() is
 * called. Setting a remembered value to -1 forces the next frame to write it again.
 */
#include "ResourcePanelScript.h"

#include "EclipseManager.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Main.h"
#include "NavigationScript.h"
#include "NumberText.h"
#include "Options.h"
#include "ResourceSpawnSprite.h"
#include "Stage.h"

namespace {
constexpr int megaBossEvery = 50;
constexpr int bossEvery = 10;
constexpr int lastEclipseStage = 50;
// The values are indexes into waveIcons, so they must keep the order of that list.
enum WaveIcon
{
    current = 0,
    done = 1,
    toCome = 2
};
} // namespace

void ResourcePanelScript::onCreate()
{
    Instance = this;
    // The balance grows at once; its counter pulses as each coin or crystal of it lands on its icon.
    ResourceSpawnSprite::arrived.connect(lifetime(), [this](const std::string&, QQuickItem* target) {
        // The landing spot is an item inside one of the counters, so the counter is found by
        // ancestry. Its `pulse` object is called by name, and restarting lets a second coin begin
        // the pulse anew while the first still runs. A counter without one is passed over.
        for (QQuickItem* counter : {goldCounter, manaCounter, dustCounter, gemsCounter})
            if (target && counter->isAncestorOf(target))
                if (auto* pulse = counter->property("pulse").value<QObject*>())
                    QMetaObject::invokeMethod(pulse, "restart");
    });
    Globals::onUpdateStage.connect(lifetime(), [this](int stage) { OnUpdateStage(stage); });
    // The figures are written only as they change: a new language has them written again, in its
    // decimal mark, on the next frame.
    Options::onChangeLang.connect(lifetime(), [this] {
        shownBalances_.fill(-1);
        waveCurrentHealth = -1;
    });
    // Stage changes stop reaching the panel once the application quits; the other connections are
    // left as they are.
    Main::onApplicationQuit.connect(lifetime(), [this] { Globals::onUpdateStage.disconnect(lifetime()); });
}

void ResourcePanelScript::onStart()
{
    // The signal reports only changes, so the first stage is drawn by hand. The wave icons come
    // second because during an eclipse they replace this stage with the eclipse's own.
    OnUpdateStage(Globals::stage());
    updateWaveIcons();
}

void ResourcePanelScript::onUpdate()
{
    showBalances();
    showWaveHealth();
}

void ResourcePanelScript::onDestroy()
{
    // A newer panel may already have put itself here in onCreate; its entry must survive this
    // one's end.
    if (Instance == this) Instance = nullptr;
}

void ResourcePanelScript::initResources()
{
    shownBalances_.fill(-1);
    showBalances();
}

void ResourcePanelScript::showBalances()
{
    const std::array<double, 4> now{Globals::gold(), Globals::mana(), Globals::dust(),
                                    static_cast<double>(Globals::gem())};
    // An exact comparison is right here, since it asks whether anything changed at all. One
    // changed balance rewrites all four texts.
    if (now == shownBalances_) return;
    shownBalances_ = now;
    setText(goldCounter, rules::Util::valToText2(Globals::gold()));
    setText(manaCounter, rules::Util::valToText2(Globals::mana()));
    setText(dustCounter, rules::Util::valToText2(Globals::dust()));
    setText(gemsCounter, gemText(Globals::gem()));
}

void ResourcePanelScript::showWaveHealth()
{
    double sum = 0;
    // Health below zero counts as 0, so an overkilled enemy does not eat into the others: 30, -10
    // and 20 give 50, not 40.
    for (const auto& enemy : Enemy::enemies)
        if (enemy) sum += std::max(0.0, enemy->Health());
    // Between waves there is nothing to measure.
    waveHealth->setVisible(GameLoop::waveMaxValue > 0);
    if (sum == waveCurrentHealth) return;
    waveCurrentHealth = sum;
    // The maximum is 0 between waves, and the test avoids dividing by it. A sum of 50 out of 200
    // gives 0.25.
    const double share = GameLoop::waveMaxValue > 0 ? sum / GameLoop::waveMaxValue : 0;
    waveHealth->setProperty("value", share);
    waveHealth->setProperty("text", QString::fromStdString(rules::Util::valToText2(sum)));
}

// Only one space is put in, whatever the length: 999 stays as it is, 12345 becomes "12 345" and
// 1234567 becomes "1234 567".
std::string ResourcePanelScript::gemText(int gems)
{
    const std::string digits = std::to_string(gems);
    constexpr std::size_t group = 3;
    if (digits.size() <= group) return digits;
    const std::size_t split = digits.size() - group;
    return digits.substr(0, split) + ' ' + digits.substr(split);
}

QString ResourcePanelScript::bossSpriteFor(const std::string& bossType) const
{
    const auto type = QString::fromStdString(bossType);
    // The first match wins, so the order of bossSprites matters when one boss type is the ending
    // of another.
    for (const auto& entry : bossSprites) {
        const auto sprite = entry.toMap();
        if (sprite.value(QStringLiteral("name")).toString().endsWith(type))
            return sprite.value(QStringLiteral("art")).toString();
    }
    return {};
}

void ResourcePanelScript::OnUpdateStage(int newStage)
{
    setText(stageText, std::to_string(newStage));
    // All three hints are hidden first, and then exactly one branch shows one of them.
    bossIcon->setVisible(false);
    defaultBossImage->setVisible(false);
    stageRight->setVisible(false);
    // Multiples of 50 are multiples of 10 too, so this test has to come first. Stage 50 looks for
    // a sprite, 60 shows the default boss and 61 shows "62". While the stage table is not loaded,
    // 50 falls through to the default boss.
    if (newStage % megaBossEvery == 0 && Stage::loaded()) {
        // A great boss without a sprite of its own still shows that a boss waits.
        const auto art = bossSpriteFor(Stage::at(newStage).bossType);
        bossIcon->setProperty("art", art);
        (art.isEmpty() ? defaultBossImage : bossIcon)->setVisible(true);
    } else if (newStage % bossEvery == 0) {
        defaultBossImage->setVisible(true);
    } else {
        stageRight->setVisible(true);
        setText(stageRight, std::to_string(newStage + 1));
    }
}

void ResourcePanelScript::updateWaveIcons()
{
    const bool eclipse = GameLoop::isEclipse;
    const int stage = eclipse ? EclipseManager::stage() : Globals::stage();
    const int wave = eclipse ? EclipseManager::wave : Globals::wave;
    // An eclipse has its own stage and wave, and shows no boss hints. From stage 50 on there is no
    // next number, so a dash stands in for it.
    if (eclipse) {
        setText(stageText, std::to_string(stage));
        bossIcon->setVisible(false);
        defaultBossImage->setVisible(false);
        stageRight->setVisible(true);
        setText(stageRight, stage >= lastEclipseStage ? "-" : std::to_string(stage + 1));
    } else {
        // This also brings back the normal stage and boss hint after an eclipse has overwritten
        // them.
        OnUpdateStage(stage);
    }
    // The row also holds what repeats the markers; only pictures are markers.
    int n = 0;
    for (auto* marker : waves->childItems()) {
        if (marker->metaObject()->indexOfProperty("art") < 0) continue;
        ++n;
        // Markers count from 1 in child order. At wave 3 the first two are done, the third is
        // current and the rest are to come.
        const int icon = n < wave ? done : n == wave ? current : toCome;
        marker->setProperty("art", waveIcons.value(icon));
    }
}

void ResourcePanelScript::OnClickGemsButton()
{
    auto* navigation = NavigationScript::instance();
    // With the shop already open the tap does nothing.
    if (navigation && !navigation->shopShown()) navigation->onShopClick();
}

void ResourcePanelScript::setText(QQuickItem* item, const std::string& text)
{
    // The property is set by name, so the item must declare `text`; on one that does not, Qt just
    // attaches a dynamic property and nothing appears.
    item->setProperty("text", QString::fromStdString(text));
}

#include "moc_ResourcePanelScript.cpp"
