/*
 * Each update turns the four balances into short text and hands it to the counters.
 */
#include "SimpleResourcePanel.h"

#include "Globals.h"
#include "NumberText.h"

#include <QtCore/QString>

namespace {

void show(QQuickItem* counter, double balance)
{
    const QString text = QString::fromStdString(rules::Util::valToText2(balance));
    // Compared as text, so a change the short format hides writes nothing.
    if (counter->property("text").toString() != text) counter->setProperty("text", text);
}

} // namespace

void SimpleResourcePanel::onUpdate()
{
    show(gold, Globals::gold());
    show(mana, Globals::mana());
    show(dust, Globals::dust());
    show(gem, Globals::gem());
}

#include "moc_SimpleResourcePanel.cpp"
