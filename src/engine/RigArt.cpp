/*
 * Reads a rig's SVG twice over: an XML pass collects the parts, their pivots and their parents,
 * then QSvgRenderer measures and draws them. load() keeps each finished rig by its path, and
 * parse() throws on the first broken rule, so a rig that reaches the cache has passed every check.
 * Pictures are made on demand: image() renders a part in plain colours and derives tints from
 * that, and flash() derives the white silhouette. The renderers are shared out through one
 * process-wide list that drops the least recently used.
 */
#include "RigArt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace engine {

namespace {

// Room around each part for the antialiased edge.
constexpr int edgePixels = 2;
// Never meets a tint's key, as image() sets the alpha of every tint to 255.
constexpr QRgb flashKey = 0;
// Elements that may stand beside the parts at the top level without drawing anything.
const QStringList quietElements{"defs",     "style",          "title",         "desc",
                                "metadata", "linearGradient", "radialGradient"};

[[noreturn]] void fail(const QString& source, const std::string& what)
{
    throw std::runtime_error("rig " + source.toStdString() + ": " + what);
}

QPointF parsePivot(const QString& text, const QString& source, const std::string& part)
{
    const std::string s = text.simplified().replace(u',', u' ').toStdString();
    double xy[2] = {0, 0};
    const char* at = s.data();
    const char* end = s.data() + s.size();
    for (double& v : xy) {
        // from_chars() takes no leading spaces, and "12, -30" has two between its numbers once the
        // comma is replaced.
        while (at < end && *at == ' ')
            ++at;
        const auto [next, error] = std::from_chars(at, end, v);
        if (error != std::errc()) fail(source, "part \"" + part + "\" has a bad data-pivot \"" + s + "\"");
        at = next;
    }
    // Anything after the second number is an error too, as in "12 30 5".
    if (at != end) fail(source, "part \"" + part + "\" has a bad data-pivot \"" + s + "\"");
    return {xy[0], xy[1]};
}

// Rounds to thousandths, so that scales a hair apart share one image: 0.76 and 0.7601 both give
// 760.
long long sizeKey(double scale)
{
    return std::llround(scale * 1000.0);
}

// The rigs that keep their SVG parsed, the one drawn last first. A parsed SVG keeps a second,
// flattened copy of every shape it has drawn (about 200 KB a rig), and the fight reads all 62
// rigs ahead: kept for each, that was 14 MB. A rig's parts are drawn together when it shows at a
// new size, so a rig that is let go parses again (about 0.6 ms) once for all its parts.
constexpr std::size_t parsedKept = 4;

std::deque<RigArt*>& parsedRigs()
{
    // Never destroyed: the rigs that the cache holds leave it as the process ends.
    static auto* rigs = new std::deque<RigArt*>;
    return *rigs;
}

QHash<QString, std::shared_ptr<RigArt>>& cache()
{
    static QHash<QString, std::shared_ptr<RigArt>> loaded;
    return loaded;
}

} // namespace

// The list holds bare pointers, so a rig must leave it here, also when parse() throws after the
// renderer was made.
RigArt::~RigArt()
{
    std::erase(parsedRigs(), this);
}

// Moves this rig to the front of the list before trimming from the back, so the renderer returned
// is never the one let go. The reference holds only until enough other rigs have been drawn to
// push this one out, so it is fetched anew for each use.
QSvgRenderer& RigArt::renderer()
{
    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(svg_);
    std::deque<RigArt*>& parsed = parsedRigs();
    if (parsed.empty() || parsed.front() != this) {
        std::erase(parsed, this);
        parsed.push_front(this);
    }
    while (parsed.size() > parsedKept) {
        parsed.back()->renderer_.reset();
        parsed.pop_back();
    }
    return *renderer_;
}

std::shared_ptr<RigArt> RigArt::load(const QString& source)
{
    if (auto found = cache().value(source)) return found;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) fail(source, "cannot be read");
    // A file that fails throws before the insert, so nothing is kept for it and the next load
    // reads it again.
    auto art = parse(file.readAll(), source);
    cache().insert(source, art);
    return art;
}

// Compares by the exact path string, so the folder must be spelled as in the rigs' sources,
// without a closing slash: ":/art/figures" gives ":/art/figures/merlin.svg".
QStringList RigArt::unread(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const QString source = folder + QLatin1Char('/') + name;
        if (!cache().contains(source)) files.append(source);
    }
    return files;
}

// Rigs on show keep their art through their own pointers; a later load of the same path makes a
// second copy.
void RigArt::clearCache()
{
    cache().clear();
}

std::shared_ptr<RigArt> RigArt::parse(const QByteArray& svg, const QString& source)
{
    std::shared_ptr<RigArt> art(new RigArt);
    art->source_ = source;
    std::vector<QString> parentIds;

    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement() || xml.name() != u"svg") fail(source, "is no SVG");
    while (xml.readNextStartElement()) {
        if (xml.name() != u"g") {
            if (!quietElements.contains(xml.name().toString()))
                fail(source, "draws a <" + xml.name().toString().toStdString() + "> outside any part");
            xml.skipCurrentElement();
            continue;
        }
        const auto attributes = xml.attributes();
        RigPartArt part;
        part.id = attributes.value("id").toString().toStdString();
        if (part.id.empty()) fail(source, "has a top-level group without an id");
        if (art->partIndex(part.id) >= 0) fail(source, "has two parts \"" + part.id + "\"");
        if (!attributes.hasAttribute("data-pivot"))
            fail(source, "part \"" + part.id + "\" has no data-pivot");
        part.pivot = parsePivot(attributes.value("data-pivot").toString(), source, part.id);
        // Kept by name, at the same index as the part, until all parts are read, since a parent
        // may come later in the file.
        parentIds.push_back(attributes.value("data-parent").toString());
        art->parts_.push_back(std::move(part));
        xml.skipCurrentElement();
    }
    // Malformed XML also ends the loop above, so without this check a truncated file would pass
    // with only its first parts.
    if (xml.hasError()) fail(source, xml.errorString().toStdString());
    if (art->parts_.empty()) fail(source, "has no parts");

    for (std::size_t i = 0; i < art->parts_.size(); ++i) {
        if (parentIds[i].isEmpty()) continue;
        const int parent = art->partIndex(parentIds[i].toStdString());
        if (parent < 0 || parent == static_cast<int>(i))
            fail(source, "part \"" + art->parts_[i].id + "\" follows a missing part \"" +
                             parentIds[i].toStdString() + "\"");
        art->parts_[i].parent = parent;
    }
    // Parents before children; a part that is still waiting after a full pass sits in a loop.
    std::vector<bool> placed(art->parts_.size(), false);
    // Each pass places the parts whose parent is already placed. If part 0 follows 1 and 1 follows
    // 2, three passes give the order 2, 1, 0.
    while (art->parentFirst_.size() < art->parts_.size()) {
        const std::size_t before = art->parentFirst_.size();
        for (std::size_t i = 0; i < art->parts_.size(); ++i) {
            const int parent = art->parts_[i].parent;
            if (placed[i] || (parent >= 0 && !placed[parent])) continue;
            placed[i] = true;
            art->parentFirst_.push_back(static_cast<int>(i));
        }
        if (art->parentFirst_.size() == before) fail(source, "has parts that follow each other in a circle");
    }

    // Set before renderer() is called, which parses from it.
    art->svg_ = svg;
    QSvgRenderer& renderer = art->renderer();
    if (!renderer.isValid()) fail(source, "is not a valid SVG for the renderer");
    for (RigPartArt& part : art->parts_)
        part.bounds = renderer.boundsOnElement(QString::fromStdString(part.id));
    return art;
}

int RigArt::partIndex(std::string_view id) const
{
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].id == id) return static_cast<int>(i);
    return -1;
}

// Rounds the size up to whole pixels, adds the edge on both sides and turns it back into rig
// units. Bounds 10.3 wide at scale 2 take 21 + 4 = 25 pixels, or 12.5 units, starting 1 unit left
// of the bounds. The scale must be above zero.
QRectF RigArt::imageRect(int part, double scale) const
{
    const QRectF& b = parts_[part].bounds;
    const double w = std::ceil(b.width() * scale) + 2 * edgePixels;
    const double h = std::ceil(b.height() * scale) + 2 * edgePixels;
    return {b.x() - edgePixels / scale, b.y() - edgePixels / scale, w / scale, h / scale};
}

QImage RigArt::render(int part, double scale)
{
    const QRectF& b = parts_[part].bounds;
    const QRectF covered = imageRect(part, scale);
    // Rounded, not cut off, as dividing by the scale and multiplying again may land just under the
    // whole number.
    QImage image(std::max(1, static_cast<int>(std::lround(covered.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(covered.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (b.isEmpty()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bounds' corner goes to pixel (2, 2), matching the offset in imageRect(), and the size is
    // left unrounded so that the art is not stretched.
    renderer().render(&painter, QString::fromStdString(parts_[part].id),
                      QRectF(edgePixels, edgePixels, b.width() * scale, b.height() * scale));
    return image;
}

QImage RigArt::image(int part, double scale, QRgb tint)
{
    tint |= 0xff000000u;
    const auto key = std::make_tuple(part, sizeKey(scale), tint);
    if (const auto it = images_.find(key); it != images_.end()) return it->second;
    QImage image;
    // The white version is stored even when only a tint is asked for, so further tints at this
    // size need no SVG drawing.
    const auto plainKey = std::make_tuple(part, sizeKey(scale), QRgb(0xffffffffu));
    if (const auto plain = images_.find(plainKey); plain != images_.end())
        image = plain->second;
    else
        image = images_.emplace(plainKey, render(part, scale)).first->second;
    if (tint == 0xffffffffu) return image;
    // Multiplying premultiplied pixels by a colour keeps them premultiplied.
    image.detach();
    const int r = qRed(tint), g = qGreen(tint), b = qBlue(tint);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Red 200 under a tint of 128 gives 200 * 128 / 255 = 100; alpha is left alone.
            line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p));
        }
    }
    // Later calls return this same stored image with the same cacheKey(), by which RigPart's
    // texture cache finds its texture.
    images_.emplace(key, image);
    return image;
}

// Built from the plain image, so it has the same size and lines up with the picture under it,
// whatever the tint.
QImage RigArt::flash(int part, double scale)
{
    const auto key = std::make_tuple(part, sizeKey(scale), flashKey);
    if (const auto it = images_.find(key); it != images_.end()) return it->second;
    QImage image = this->image(part, scale, 0xffffffffu);
    image.detach();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Premultiplied white has every channel equal to its alpha: an edge pixel of alpha 128
            // becomes (128, 128, 128, 128).
            line[x] = qRgba(a, a, a, a);
        }
    }
    images_.emplace(key, image);
    return image;
}

} // namespace engine
