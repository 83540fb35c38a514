/*
 * Gives scene objects small behaviours driven by the engine's start and update calls or by a
 * slider's signal. The spin and the flare stretch act through a matrix transform made at start;
 * the spin renews it on updates, the stretch sets it once. The particle replayer counts down
 * between runs, the marker follower measures its text afresh on late updates, and the slider
 * component turns one value into a label, a handle picture and a whole number for listeners.
 */
#include "SceneHelpers.h"

#include "Loop.h"
#include "MatrixTransform.h"
#include "Particles.h"
#include "SliderBase.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtQuick/QQuickWindow>

#include <cmath>

namespace {

constexpr double degrees = M_PI / 180.0;
constexpr const char* offLabel = "Off";

// The size the game is shown at: the window's, or the object's own top item when it has none.
QSizeF screenSize(const QQuickItem* item)
{
    if (item->window()) return item->window()->size();
    const QQuickItem* top = item;
    while (top->parentItem())
        top = top->parentItem();
    return top->size();
}

} // namespace

// --- Rotate --------------------------------------------------------------------------------

Rotate::Rotate(QObject* parent) : Behaviour(parent) {}

// Takes over the rotation the object has now, because onUpdate writes angle.z() back to it from
// then on.
void Rotate::onStart()
{
    // A flat object has only its turn in the picture plane; the other two start level.
    angle = QVector3D(0, 0, static_cast<float>(node()->rotation()));
    turn_ = new engine::MatrixTransform(node());
}

void Rotate::onUpdate()
{
    // Wrapped at a full turn so the angle stays small: 359 degrees plus a step of 2 becomes 1.
    angle.setY(static_cast<float>(
        std::fmod(angle.y() + degreesPerSecond * engine::Loop::instance().deltaTime(), 360.0)));
    node()->setRotation(angle.z());
    // Seen from the front, a turn about the upright axis narrows the object by its cosine, and one
    // about the level axis flattens it.
    turn_->setMatrix(QTransform::fromScale(std::cos(angle.y() * degrees), std::cos(angle.x() * degrees)));
}

// --- FlaresScaler --------------------------------------------------------------------------

FlaresScaler::FlaresScaler(QObject* parent) : Behaviour(parent) {}

double FlaresScaler::widthFactor(double screenWidth, double screenHeight) const
{
    // A zero height or coefficient would divide by zero, so the standard width stands in. With the
    // defaults a square screen gives 1 * 100 / 0.5625, about 177.8.
    if (screenHeight <= 0 || standardCoef == 0) return standardWidth;
    return screenWidth / screenHeight * standardWidth / standardCoef;
}

void FlaresScaler::onStart()
{
    const QSizeF screen = screenSize(node());
    auto* stretch = new engine::MatrixTransform(node());
    stretch->setMatrix(QTransform::fromScale(widthFactor(screen.width(), screen.height()), 1));
}

// --- ParticleSystemController --------------------------------------------------------------

ParticleSystemController::ParticleSystemController(QObject* parent) : Behaviour(parent) {}

void ParticleSystemController::onStart()
{
    system_ = node()->findChild<engine::Particles*>();
    countdown = loopDelay;
}

void ParticleSystemController::onUpdate()
{
    // The countdown stands still while a run plays, so the delay counts from the run's end. With a
    // delay of 0 the effect restarts on the first update that finds it stopped.
    if (!system_ || system_->playing() || !looping) return;
    if (countdown > 0) {
        countdown -= engine::Loop::instance().deltaTime();
        return;
    }
    countdown = loopDelay;
    system_->play();
}

// --- ObjectCharAttacher --------------------------------------------------------------------

ObjectCharAttacher::ObjectCharAttacher(QObject* parent) : Behaviour(parent) {}

void ObjectCharAttacher::setCharTarget(const QString& target)
{
    if (!target.isEmpty()) marker_ = target.right(1);
}

std::optional<QPointF> ObjectCharAttacher::markerPosition() const
{
    const QQuickItem* text = node();
    if (!text) return std::nullopt;
    // The text as shown: styled text is laid out without its tags.
    QString shown = text->property("text").toString();
    // 0 is plain text, shown as written; in other formats the marker's index must count displayed
    // characters, not tags.
    if (text->property("textFormat").toInt() != 0) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    const qsizetype index = shown.indexOf(marker_);
    if (index < 0) return std::nullopt;
    QTextLayout layout(shown, text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(text->property("wrapMode").toInt() == 0 ? QTextOption::NoWrap
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (text->width() > 0) line.setLineWidth(text->width());
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(static_cast<int>(index));
    if (!line.isValid()) return std::nullopt;
    // Halfway between the caret before and after the marker is its middle, whatever its width: 40
    // and 52 give 46.
    const double left = line.cursorToX(static_cast<int>(index));
    const double right = line.cursorToX(static_cast<int>(index + 1));
    // The lines stand in the item as its vertical alignment puts them.
    double top = 0;
    const int align = text->property("verticalAlignment").toInt();
    if (align == Qt::AlignVCenter)
        top = (text->height() - y) / 2;
    else if (align == Qt::AlignBottom)
        top = text->height() - y;
    return QPointF((left + right) / 2, top + line.y() + line.height() / 2);
}

void ObjectCharAttacher::onLateUpdate()
{
    if (!follower) return;
    const std::optional<QPointF> at = markerPosition();
    follower->setVisible(at.has_value());
    // Half the follower's size is taken off to centre it: 20 by 20 on (46, 10) goes to (36, 0).
    // The point is in the text item's coordinates, so the follower has to share them, as a child
    // of it does.
    if (at) follower->setPosition(*at - QPointF(follower->width() / 2, follower->height() / 2));
}

// --- SliderValue ---------------------------------------------------------------------------

SliderValue::SliderValue(QObject* parent) : Behaviour(parent) {}

void SliderValue::onCreate()
{
    // Null when the object is no slider: nothing is connected, and OnValueChanged then works from
    // its argument alone.
    slider_ = qobject_cast<engine::SliderBase*>(node());
    if (slider_) connect(slider_, &engine::SliderBase::valueChanged, this, &SliderValue::OnValueChanged);
}

void SliderValue::show(const QString& text)
{
    if (!valueLabel) return;
    // Game labels take their words through `content`; a plain text item through `text`.
    valueLabel->setProperty(valueLabel->property("content").isValid() ? "content" : "text", text);
}

void SliderValue::OnValueChanged(double value)
{
    // Percent takes precedence over step, so snapping needs both a label and percent off.
    if (valueLabel) {
        if (percent) {
            show(QString::number(std::trunc(value)) + QStringLiteral("%"));
        } else if (step == 1) {
            show(QString::number(std::trunc(value)));
        } else if (step > 0) {
            // With a step of 5, a value of 12 loses its remainder 2 and becomes 10.
            const double snapped = std::trunc(std::trunc(value) - std::fmod(value, step));
            show(QString::number(snapped));
            // The slider raises its change again with the snapped value, which tells the listeners.
            if (slider_ && slider_->value() != snapped) slider_->setValue(snapped);
        }
    }
    if (handle && percent) {
        // The sign is tested before rounding: 0.4 still reads 0% with the active handle, while 0
        // reads Off. The zero flag lets the active picture be set once on leaving zero, not on
        // each change.
        if (value > 0) {
            if (zero) handle->setProperty("art", activeHandleSprite);
            zero = false;
        } else {
            zero = true;
            handle->setProperty("art", inactiveHandleSprite);
            show(QString::fromLatin1(offLabel));
        }
    }
    // Read back from the slider, since a snap above may have moved it away from this call's
    // argument.
    const int whole = static_cast<int>(std::trunc(slider_ ? slider_->value() : value));
    onValueChanged.emit(whole);
}
