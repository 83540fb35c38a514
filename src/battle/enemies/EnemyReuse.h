#pragma once
// A fast fight brings a new wave every second or so, and building an enemy from its template is
// the dearest thing one of its frames does. So the figure of a fallen enemy (its rig, animator,
// voice, collider and health bar) rests hidden under the field, and the next enemy made from the
// same template takes it up.
//
// Only the figure is kept. The enemy itself ends as it always did, and with it its health, stats,
// timers and connections, and every pointer to it held elsewhere (a shot in flight, a hero's
// target) lets go. A new enemy of the same class, wired as the template wired the first, starts
// on the figure. The figure goes back to what the template made: whatever its last life added to
// it (status marks, cast effects) goes, its size, flash and the visibility of its health bar come
// back, and its animator starts afresh from the entry state.

#include <cstddef>
#include <string>

class Enemy;
class ObjectTemplate;
class QQuickItem;

namespace EnemyReuse {

// A new enemy of the template as the topmost child of `field`: on a resting figure when there is
// one, else on a new one. None when the template holds no enemy.
Enemy* take(const ObjectTemplate& from, QQuickItem* field);
// Builds a figure of the template under `field` and lays it to rest, unless `spares` rest there
// already: the first enemy of a kind then costs its frame no more than the later ones. True when
// it built one.
bool prepare(const ObjectTemplate& from, QQuickItem* field, std::size_t spares);
// The name of the template an enemy's figure was made from; empty for one made otherwise.
std::string templateOf(const Enemy& enemy);
// Lays the figure of a fallen enemy, which is being destroyed, to rest. A figure that cannot be
// taken up again is destroyed at the end of the frame instead.
void rest(Enemy& fallen);

} // namespace EnemyReuse
