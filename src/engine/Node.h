#pragma once
// A node of the one scene tree: an item with a name (its objectName), its own active flag and
// ordered children. Behaviours attach to nodes; templates build them.

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

namespace engine {

class Node : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The node's own flag; the node is effectively active only while all its ancestors are too.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // Kept alive when the scene around it is replaced.
    Q_PROPERTY(bool persistent READ persistent WRITE setPersistent NOTIFY persistentChanged)
    // Drawing order among siblings: by named sorting layer first, then by order within it.
    Q_PROPERTY(QString sortingLayer READ sortingLayer WRITE setSortingLayer NOTIFY sortingChanged)
    Q_PROPERTY(int sortingOrder READ sortingOrder WRITE setSortingOrder NOTIFY sortingChanged)
    // The layer the node draws on, 0 to 31, as the camera's culling mask and queries read it.
    Q_PROPERTY(int renderLayer READ renderLayer WRITE setRenderLayer NOTIFY renderLayerChanged)

public:
    explicit Node(QQuickItem* parent = nullptr);

    bool active() const { return active_; }
    void setActive(bool active);
    bool persistent() const { return persistent_; }
    void setPersistent(bool persistent);

    QString sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(const QString& layer);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);
    int renderLayer() const { return layer_; }
    void setRenderLayer(int layer);

    // Effective activity of any item: its own flag and every ancestor's.
    static bool activeInHierarchy(const QQuickItem* item);
    static void setActive(QQuickItem* item, bool active);

    // Finds a descendant by a path of names, "Resource Bars/Gold Bar/Image"; each step looks at
    // direct children only. Returns nullptr when a step is missing.
    static QQuickItem* find(const QQuickItem* from, QStringView path);
    // Like find(), but a missing node is an error that names the path.
    static QQuickItem* require(const QQuickItem* from, QStringView path);

    static int siblingIndex(const QQuickItem* item);
    // Moves the item among its siblings; later siblings draw on top.
    static void setSiblingIndex(QQuickItem* item, int index);

Q_SIGNALS:
    void activeChanged();
    void persistentChanged();
    void sortingChanged();
    void renderLayerChanged();

private:
    bool active_ = true;
    bool persistent_ = false;
    QString sortingLayer_;
    int sortingOrder_ = 0;
    int layer_ = 0;
    void applySorting();
};

} // namespace engine
