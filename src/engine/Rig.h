#pragma once
// A cut-out figure from one SVG rig (see RigArt for the rules of the file). The rig's origin, the
// point between the feet, is this node's (0, 0); the figure faces right unless flipped. It splits
// the art into one RigPart child per part, back to front, in front of nothing and behind whatever
// else the template puts inside it (a health bar, a status anchor). An Animator on the same node
// poses the parts; without one they stand at rest.
//
//     Rig { source: ":/art/figures/merlin.svg"; unitScale: 0.76; Animator { controller: "units/hero" } }

#include "AnimationClip.h"
#include "Node.h"

#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class RigArt;
class RigPart;

class Rig : public engine::Node
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("RigPart.h")
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    // Pixels for each rig unit. Not Item.scale, which would stretch the pictures: the parts are
    // drawn afresh for each unit scale.
    Q_PROPERTY(qreal unitScale READ unitScale WRITE setUnitScale NOTIFY unitScaleChanged)
    Q_PROPERTY(bool flipped READ flipped WRITE setFlipped NOTIFY flippedChanged)
    // Multiplies the figure's colours; white leaves them as drawn.
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    // How far the figure is washed white by a hit, from 0 to 1.
    Q_PROPERTY(qreal flash READ flash WRITE setFlash NOTIFY flashChanged)
    // The figure at rest, in this node's pixels around the origin.
    Q_PROPERTY(QRectF restBounds READ restBounds NOTIFY restBoundsChanged)

public:
    // The size a figure of about 200 units is drawn at on the 750-pixel-wide design.
    static constexpr qreal designUnitScale = 0.76;

    explicit Rig(QQuickItem* parent = nullptr);
    ~Rig() override;

    QString source() const { return source_; }
    // Loads the art; a bad file is logged and leaves the rig empty.
    void setSource(const QString& source);
    qreal unitScale() const { return unitScale_; }
    void setUnitScale(qreal scale);
    bool flipped() const { return flipped_; }
    void setFlipped(bool flipped);
    QColor tint() const { return tint_; }
    void setTint(const QColor& tint);
    qreal flash() const { return flash_; }
    void setFlash(qreal amount);
    QRectF restBounds() const;

    int partCount() const { return static_cast<int>(parts_.size()); }
    int partIndex(std::string_view id) const;
    RigPart* partAt(int index) const { return parts_[index]; }
    // The part of that id, or nullptr when this rig has none.
    RigPart* part(std::string_view id) const;
    RigPart* part(const char* id) const { return part(std::string_view(id)); }
    Q_INVOKABLE engine::RigPart* part(const QString& id) const;
    // The art behind the parts; null until a source has loaded.
    const std::shared_ptr<RigArt>& art() const { return art_; }
    // Changes whenever the parts are made anew, so whoever holds indices knows to look again.
    std::uint64_t version() const { return version_; }

    // Poses every part: one pose a part, by index. Parts follow their parents, turning about
    // their pivots; opacities multiply down the same chain.
    void setPose(const std::vector<Pose>& poses);

    // A 2D affine matrix in QTransform's order, kept plain for posing.
    struct Affine
    {
        double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    };

Q_SIGNALS:
    void sourceChanged();
    void unitScaleChanged();
    void flippedChanged();
    void tintChanged();
    void flashChanged();
    void restBoundsChanged();

private:
    void rebuildParts();
    void placeParts();
    void refreshArt();

    QString source_;
    std::shared_ptr<RigArt> art_;
    std::vector<RigPart*> parts_;
    std::vector<Pose> pose_;
    std::vector<Affine> world_;
    std::vector<qreal> opacity_;
    qreal unitScale_ = designUnitScale;
    bool flipped_ = false;
    QColor tint_ = Qt::white;
    qreal flash_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace engine
