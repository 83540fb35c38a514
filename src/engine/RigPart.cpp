#include "RigPart.h"

#include "Rig.h"
#include "RigArt.h"

#include <QtCore/QHash>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGImageNode>
#include <QtQuick/QSGNode>
#include <QtQuick/QSGTexture>

namespace engine {

namespace {

// The textures of a window, one for each picture however many parts show it: thirty goblins of
// one wave share one set. Made on the render thread, which may not own objects of the window's,
// so it is no QObject and hangs on the window by its address.
class TextureCache
{
public:
    static TextureCache& of(QQuickWindow* window)
    {
        TextureCache*& cache = caches()[window];
        if (!cache) {
            cache = new TextureCache(window);
            QObject::connect(
                window, &QQuickWindow::sceneGraphInvalidated, window, [cache] { cache->clear(); },
                Qt::DirectConnection);
            QObject::connect(window, &QObject::destroyed, [window] { delete caches().take(window); });
        }
        return *cache;
    }

    QSGTexture* texture(const QImage& image)
    {
        QSGTexture*& texture = textures_[image.cacheKey()];
        if (!texture) texture = window_->createTextureFromImage(image);
        return texture;
    }

private:
    explicit TextureCache(QQuickWindow* window) : window_(window) {}
    ~TextureCache() { clear(); }

    void clear()
    {
        qDeleteAll(textures_);
        textures_.clear();
    }

    static QHash<QQuickWindow*, TextureCache*>& caches()
    {
        static QHash<QQuickWindow*, TextureCache*> all;
        return all;
    }

    QQuickWindow* window_;
    QHash<qint64, QSGTexture*> textures_;
};

// A transform node, though it never moves: Qt's software renderer looks up the state of a
// changed node's parent, and keeps none for plain nodes, so a flash under a plain node would be
// drawn at the window's corner.
struct PartNode : QSGTransformNode
{
    QSGImageNode* art = nullptr;
    QSGOpacityNode* flashOpacity = nullptr;
    QSGImageNode* flash = nullptr;
    qint64 artKey = 0;
    qint64 flashKey = 0;
};

QSGImageNode* imageNode(QQuickWindow* window)
{
    QSGImageNode* node = window->createImageNode();
    node->setOwnsTexture(false);
    node->setFiltering(QSGTexture::Linear);
    node->setFlag(QSGNode::OwnedByParent);
    return node;
}

void showImage(QSGImageNode* node, qint64& shownKey, const QImage& image, const QRectF& rect,
               TextureCache& textures)
{
    if (shownKey != image.cacheKey()) {
        node->setTexture(textures.texture(image));
        shownKey = image.cacheKey();
    }
    node->setRect(rect);
    node->setSourceRect(QRectF(QPointF(), image.size()));
}

} // namespace

RigPart::RigPart(Rig* rig, int index) : QQuickItem(rig), rig_(rig), index_(index)
{
    setFlag(ItemHasContents);
    setObjectName(QString::fromStdString(partId()));
    transform_ = new MatrixTransform(this);
}

const std::string& RigPart::partId() const
{
    return rig_->art()->parts()[index_].id;
}

QPointF RigPart::pivot() const
{
    return rig_->art()->parts()[index_].pivot;
}

QPointF RigPart::rigPoint(QPointF restPoint) const
{
    return transform_->matrix().map(restPoint);
}

QPointF RigPart::scenePoint(QPointF restPoint) const
{
    return rig_->mapToScene(rigPoint(restPoint));
}

void RigPart::refreshArt()
{
    polish();
}

void RigPart::updatePolish()
{
    RigArt& art = *rig_->art();
    const double scale = rig_->unitScale() * (window() ? window()->effectiveDevicePixelRatio() : 1.0);
    if (scale <= 0) return;
    image_ = art.image(index_, scale, rig_->tint().rgb());
    imageRect_ = art.imageRect(index_, scale);
    flashAmount_ = rig_->flash();
    flash_ = flashAmount_ > 0 ? art.flash(index_, scale) : QImage();
    update();
}

QSGNode* RigPart::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (image_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<PartNode*>(old);
    TextureCache& textures = TextureCache::of(window());
    if (!node) {
        node = new PartNode;
        node->art = imageNode(window());
        showImage(node->art, node->artKey, image_, imageRect_, textures);
        node->appendChildNode(node->art);
    }
    showImage(node->art, node->artKey, image_, imageRect_, textures);
    // The white copy exists only while the part flashes; it is textured before it joins the
    // tree, as an image node without a texture must never reach the renderer.
    if (flash_.isNull()) {
        delete node->flashOpacity; // and its image node with it
        node->flashOpacity = nullptr;
        node->flash = nullptr;
        node->flashKey = 0;
        return node;
    }
    if (!node->flashOpacity) {
        node->flash = imageNode(window());
        showImage(node->flash, node->flashKey, flash_, imageRect_, textures);
        node->flashOpacity = new QSGOpacityNode;
        node->flashOpacity->setFlag(QSGNode::OwnedByParent);
        node->flashOpacity->appendChildNode(node->flash);
        node->appendChildNode(node->flashOpacity);
    }
    showImage(node->flash, node->flashKey, flash_, imageRect_, textures);
    node->flashOpacity->setOpacity(flashAmount_);
    return node;
}

} // namespace engine
