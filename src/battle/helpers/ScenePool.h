#pragma once
// Shots, sparks and impact flashes come and go many times a second in a busy fight. Rather than
// build each one from its template and tear it down a moment later, an ended one rests hidden
// under its field and is shown again for the next of its kind.
//
// A resting item is hidden, so its behaviours are disabled and their routines stopped; shown
// again, they are enabled anew (`onEnable`, not `onStart`). Its QML decorations restart when they
// run while the item is visible (`running: visible`). Whatever a caller sets on an item it takes,
// it sets again on the next one it takes.

#include <QtCore/QString>

#include <cstddef>
#include <string>

class ObjectTemplate;
class QQuickItem;

namespace ScenePool {

// An instance of the template as the topmost child of `parent`: a resting one when there is one,
// else a new one. None when the game has no template of that name.
QQuickItem* take(const QString& templateName, QQuickItem* parent);
QQuickItem* take(const ObjectTemplate& from, QQuickItem* parent);
// A new instance of the template under `parent`, which can rest in the pool once it ends.
QQuickItem* make(const ObjectTemplate& from, QQuickItem* parent);
// Ends an item: one taken from the pool goes back to rest, any other is destroyed at the end of
// the frame. Ending a resting item again does nothing.
void retire(QQuickItem* item);
// The template an item was taken from; empty for one made otherwise.
std::string templateOf(const QQuickItem& item);
// How many items rest under `parent`: of every template, or of the one named.
std::size_t resting(const QQuickItem* parent, const std::string& templateName = {});

} // namespace ScenePool
