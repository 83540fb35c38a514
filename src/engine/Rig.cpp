/*
 * Turns an SVG's art into child items and poses them along their parent chains. The art is
 * replaced before the parts are rebuilt, since each RigPart reads its id from the art as it is
 * built. Poses, unit scale and flipping go through placeParts(), which sets matrices and
 * opacities; unit scale, tint and flash go through refreshArt(), which has the parts fetch their
 * pictures again. The pose, world and opacity lists share the parts' indices.
 */
#include "Rig.h"

#include "Log.h"
#include "RigArt.h"
#include "RigPart.h"

#include <QtCore/QtMath>

#include <cmath>

namespace engine {

namespace {

// p * a, then * b: a part's own move, then its parent's. QTransform would do, at three times the
// cost, as it works out its kind of matrix on every product.
Rig::Affine compose(const Rig::Affine& a, const Rig::Affine& b)
{
    return {a.m11 * b.m11 + a.m12 * b.m21,      a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21,      a.m21 * b.m12 + a.m22 * b.m22,
            a.dx * b.m11 + a.dy * b.m21 + b.dx, a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

} // namespace

Rig::Rig(QQuickItem* parent) : Node(parent) {}

Rig::~Rig() = default;

void Rig::setSource(const QString& source)
{
    if (source == source_) return;
    source_ = source;
    // Cleared before loading, so that a load that throws leaves no art and the rebuild below only
    // removes the old parts.
    art_.reset();
    guarded("Rig", [&] { art_ = source.isEmpty() ? nullptr : RigArt::load(source); });
    rebuildParts();
    Q_EMIT sourceChanged();
}

void Rig::setUnitScale(qreal scale)
{
    if (qFuzzyCompare(scale, unitScale_)) return;
    unitScale_ = scale;
    placeParts();
    refreshArt();
    Q_EMIT unitScaleChanged();
    Q_EMIT restBoundsChanged();
}

void Rig::setFlipped(bool flipped)
{
    if (flipped == flipped_) return;
    flipped_ = flipped;
    placeParts();
    Q_EMIT flippedChanged();
    Q_EMIT restBoundsChanged();
}

void Rig::setTint(const QColor& tint)
{
    if (tint == tint_) return;
    tint_ = tint;
    refreshArt();
    Q_EMIT tintChanged();
}

void Rig::setFlash(qreal amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    if (amount == flash_) return;
    flash_ = amount;
    refreshArt();
    Q_EMIT flashChanged();
}

QRectF Rig::restBounds() const
{
    QRectF bounds;
    if (!art_) return bounds;
    for (const RigPartArt& part : art_->parts())
        bounds |= part.bounds;
    const qreal sx = flipped_ ? -unitScale_ : unitScale_;
    // mapRect() gives an upright rectangle even under a negative scale: at unit scale 1, x from
    // -10 to 30 becomes -30 to 10 when flipped.
    return QTransform::fromScale(sx, unitScale_).mapRect(bounds);
}

int Rig::partIndex(std::string_view id) const
{
    return art_ ? art_->partIndex(id) : -1;
}

RigPart* Rig::part(std::string_view id) const
{
    const int index = partIndex(id);
    return index < 0 ? nullptr : parts_[index];
}

RigPart* Rig::part(const QString& id) const
{
    return part(id.toStdString());
}

void Rig::rebuildParts()
{
    for (RigPart* part : parts_)
        delete part;
    parts_.clear();
    ++version_;
    if (art_) {
        // The parts go behind whatever the template has put inside the rig already.
        const auto children = childItems();
        QQuickItem* firstOther = children.isEmpty() ? nullptr : children.first();
        const int count = static_cast<int>(art_->parts().size());
        for (int i = 0; i < count; ++i) {
            auto* part = new RigPart(this, i);
            // Each part lands directly behind firstOther, in front of the parts made before it,
            // which keeps the art's back-to-front order.
            if (firstOther) part->stackBefore(firstOther);
            parts_.push_back(part);
        }
    }
    pose_.assign(parts_.size(), Pose{});
    world_.assign(parts_.size(), Affine{});
    // A new item's opacity is 1, so placeParts() may skip the parts that stay at 1.
    opacity_.assign(parts_.size(), 1.0);
    placeParts();
    refreshArt();
    Q_EMIT restBoundsChanged();
}

void Rig::setPose(const std::vector<Pose>& poses)
{
    // Poses are matched to parts by index, so a list of another length is ignored and the last
    // pose stays.
    if (poses.size() != pose_.size()) return;
    pose_ = poses;
    placeParts();
}

void Rig::placeParts()
{
    if (!art_) return;
    const auto& parts = art_->parts();
    const double sx = flipped_ ? -unitScale_ : unitScale_, sy = unitScale_;
    for (int index : art_->parentFirst()) {
        const RigPartArt& art = parts[index];
        const Pose& p = pose_[index];
        // Scale, then turn about the pivot, then move.
        double c = 1, s = 0;
        if (p.rotation != 0) {
            const double radians = qDegreesToRadians(static_cast<double>(p.rotation));
            c = std::cos(radians);
            s = std::sin(radians);
        }
        const double m11 = p.scaleX * c, m12 = p.scaleX * s, m21 = -p.scaleY * s, m22 = p.scaleY * c;
        const double px = art.pivot.x(), py = art.pivot.y();
        // The offset holds the pivot still under scale and turn: with pivot (10, 0) and 90 degrees
        // it is (10, -10), so (10, 0) stays put and (20, 0) goes to (10, 10).
        const Affine local{
            m11, m12, m21, m22, px + p.x - (px * m11 + py * m21), py + p.y - (px * m12 + py * m22)};
        const Affine& w = world_[index] = art.parent >= 0 ? compose(local, world_[art.parent]) : local;
        // Unit scale and flip come last and stay out of world_, or each child would take them
        // again from its parent.
        parts_[index]->setMatrix(
            QTransform(w.m11 * sx, w.m12 * sy, w.m21 * sx, w.m22 * sy, w.dx * sx, w.dy * sy));
        // Most parts keep their opacity from frame to frame: only a change is handed on.
        const qreal opacity = p.opacity * (art.parent >= 0 ? opacity_[art.parent] : 1.0);
        // The parts are siblings in the scene, so a parent's fade reaches them only through this
        // product: 0.5 under 0.5 gives 0.25.
        if (opacity == opacity_[index]) continue;
        opacity_[index] = opacity;
        parts_[index]->setOpacity(opacity);
    }
}

void Rig::refreshArt()
{
    for (RigPart* part : parts_)
        part->refreshArt();
}

} // namespace engine
