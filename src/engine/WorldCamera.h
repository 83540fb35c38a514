#pragma once
// The battlefield's camera: world units with the origin at the screen's centre and y up, about
// 24.7 design pixels to a unit. Its culling mask says which layers are drawn; it is -1 (every
// layer) while nothing covers the field. Layer groups in the scene obey it.

#include "Node.h"

#include <QtCore/QPointer>
#include <QtGui/QVector2D>

namespace engine {

class CullingGroup;

class WorldCamera : public engine::Node
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double pixelsPerUnit READ pixelsPerUnit WRITE setPixelsPerUnit NOTIFY cameraChanged)
    Q_PROPERTY(int cullingMask READ cullingMask WRITE setCullingMask NOTIFY cullingMaskChanged)

public:
    static constexpr double defaultPixelsPerUnit = 24.7;

    explicit WorldCamera(QQuickItem* parent = nullptr);
    ~WorldCamera() override;

    // The camera of the current scene, or nullptr.
    static WorldCamera* main();

    double pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(double ppu);
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask);
    bool draws(int layer) const { return (cullingMask_ >> layer) & 1; }

    // A point of the camera item's own coordinates in world units.
    Q_INVOKABLE QPointF screenToWorld(QPointF screen) const;
    // Where an item's origin lies in world units.
    QPointF worldPosition(const QQuickItem* item) const;

    void addGroup(CullingGroup* group);
    void removeGroup(CullingGroup* group);

Q_SIGNALS:
    void cameraChanged();
    void cullingMaskChanged();

private:
    void applyCulling();

    double pixelsPerUnit_ = defaultPixelsPerUnit;
    int cullingMask_ = -1;
    QList<QPointer<CullingGroup>> groups_;
};

// A part of the scene on one layer; it is drawn only while the main camera draws that layer.
class CullingGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int layer READ layer WRITE setLayer NOTIFY layerChanged)

public:
    explicit CullingGroup(QQuickItem* parent = nullptr);
    ~CullingGroup() override;
    int layer() const { return layer_; }
    void setLayer(int layer);
    void applyCulling(bool drawn);

Q_SIGNALS:
    void layerChanged();

protected:
    void componentComplete() override;

private:
    int layer_ = 0;
};

} // namespace engine
