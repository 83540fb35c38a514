#pragma once
// The art of one rig, read once for the whole process from its SVG and shared by every Rig that
// shows it. The SVG faces right with its origin between the feet; each top-level <g> is a part,
// back to front, with an `id`, a `data-pivot="x y"` it turns about and an optional
// `data-parent="id"` it follows; a <g id="shadow"> comes first. Each part is rasterised alone,
// once for each size and tint, when it is first drawn. Only the few rigs drawn last keep their SVG
// parsed; the others parse it again when they are next drawn at a new size.

#include <QtCore/QByteArray>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QRgb>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class QSvgRenderer;

namespace engine {

struct RigPartArt
{
    std::string id;
    int parent = -1; // index of the part it follows, or -1
    QPointF pivot;   // rig units
    QRectF bounds;   // rig units, strokes included
};

class RigArt
{
public:
    // Parses the SVG once and keeps it; throws when it cannot be read or breaks the rules above.
    static std::shared_ptr<RigArt> load(const QString& source);
    static std::shared_ptr<RigArt> parse(const QByteArray& svg, const QString& source);
    // The SVG files of `folder` whose art has not been read yet.
    static QStringList unread(const QString& folder);
    static void clearCache();

    ~RigArt();

    const QString& source() const { return source_; }
    const std::vector<RigPartArt>& parts() const { return parts_; }
    // Every part after the part it follows, so poses compose in one pass.
    const std::vector<int>& parentFirst() const { return parentFirst_; }
    int partIndex(std::string_view id) const;

    // The part drawn at `scale` pixels a rig unit, multiplied by `tint` (white leaves it as is).
    QImage image(int part, double scale, QRgb tint);
    // The part's silhouette in white, laid over it while it flashes from a hit.
    QImage flash(int part, double scale);
    // What an image of that scale covers, in rig units.
    QRectF imageRect(int part, double scale) const;

private:
    RigArt() = default;
    QImage render(int part, double scale);
    // The parsed SVG, parsed again if it was let go; the rig joins those drawn last.
    QSvgRenderer& renderer();

    QString source_;
    QByteArray svg_;
    std::unique_ptr<QSvgRenderer> renderer_;
    std::vector<RigPartArt> parts_;
    std::vector<int> parentFirst_;
    // (part, size in thousandths of a pixel a unit, tint) -> image; tint 0 is the flash.
    std::map<std::tuple<int, long long, QRgb>, QImage> images_;
};

} // namespace engine
