/*
 * Keeps a list of the enabled colliders and answers overlap queries by testing each one in turn. A
 * collider joins the list when enabled and leaves it when disabled or destroyed. Positions are
 * worked out from the node at each query, so a moved node needs no update here.
 */
#include "Collider.h"

#include "WorldCamera.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Collider*>& live()
{
    static std::vector<Collider*> colliders;
    return colliders;
}

template <class Test>
std::vector<Collider*> query(Test test)
{
    // A list of its own, so a caller may disable colliders while walking it.
    std::vector<Collider*> found;
    for (Collider* c : live())
        if (test(c)) found.push_back(c);
    return found;
}
} // namespace

Collider::~Collider()
{
    std::erase(live(), this);
}

void Collider::onEnable()
{
    live().push_back(this);
}
void Collider::onDisable()
{
    std::erase(live(), this);
}

QPointF Collider::centre() const
{
    if (!node()) return offset_;
    if (WorldCamera* camera = WorldCamera::main()) return camera->worldPosition(node()) + offset_;
    // The game's field has no camera item: its nodes stand in their parent with the origin at the
    // field's centre and y down, as the units place themselves.
    const double ppu = WorldCamera::defaultPixelsPerUnit;
    // At 100 pixels per unit, a node at (50, -200) stands at (0.5, 2) before the offset.
    return QPointF(node()->x() / ppu, -node()->y() / ppu) + offset_;
}

QRectF Collider::box() const
{
    const QPointF c = centre();
    return QRectF(c.x() - size_.width() / 2, c.y() - size_.height() / 2, size_.width(), size_.height());
}

bool Collider::overlapsCircle(QPointF c, double r) const
{
    if (shape_ == Circle) {
        const QPointF d = c - centre();
        return std::hypot(d.x(), d.y()) <= r + radius_;
    }
    const QRectF b = box();
    // The box's nearest point to the circle's centre decides. For a unit box at the origin and a
    // centre at (2, 0), that is (0.5, 0), 1.5 away, so a radius of 1.5 just touches and counts.
    // The clamp needs a size that is not negative.
    const double nx = std::clamp(c.x(), b.left(), b.right());
    const double ny = std::clamp(c.y(), b.top(), b.bottom());
    return std::hypot(c.x() - nx, c.y() - ny) <= r;
}

bool Collider::overlapsBox(QRectF w) const
{
    if (shape_ == Circle) {
        const QPointF c = centre();
        const double nx = std::clamp(c.x(), w.left(), w.right());
        const double ny = std::clamp(c.y(), w.top(), w.bottom());
        return std::hypot(c.x() - nx, c.y() - ny) <= radius_;
    }
    return box().intersects(w) || box().contains(w) || w.contains(box());
}

std::vector<Collider*> Collider::inCircle(QPointF centre, double radius)
{
    return query([&](Collider* c) { return c->overlapsCircle(centre, radius); });
}

std::vector<Collider*> Collider::inBox(QRectF w)
{
    return query([&](Collider* c) { return c->overlapsBox(w); });
}

} // namespace engine
