#pragma once
// A collision shape on a node, in world units around the node's origin, and the queries over all
// of them: which colliders lie at a point, within a circle or within a box.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include <vector>

namespace engine {

class Collider : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Shape
    {
        Box,
        Circle
    };
    Q_ENUM(Shape)

private:
    Q_PROPERTY(Shape shape MEMBER shape_ NOTIFY shapeChanged)
    Q_PROPERTY(QPointF offset MEMBER offset_ NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF size MEMBER size_ NOTIFY shapeChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY shapeChanged)

public:
    explicit Collider(QObject* parent = nullptr) : Behaviour(parent) {}
    // A node that Qt deletes directly takes its collider without the disable hook: it still leaves
    // the live colliders, or a later query hands out a dead one.
    ~Collider() override;

    // The shape's centre in world units, through the main camera.
    QPointF centre() const;
    bool overlapsCircle(QPointF centre, double radius) const;
    bool overlapsBox(QRectF world) const;

    // Every live collider, in order of creation.
    static std::vector<Collider*> inCircle(QPointF centre, double radius);
    static std::vector<Collider*> inBox(QRectF world);

Q_SIGNALS:
    void shapeChanged();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    QRectF box() const;

    Shape shape_ = Box;
    QPointF offset_;
    QSizeF size_{1, 1};
    double radius_ = 0.5;
};

} // namespace engine
