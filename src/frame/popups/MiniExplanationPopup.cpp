#include "MiniExplanationPopup.h"

#include "Display.h"
#include "Input.h"
#include "Loop.h"
#include "Node.h"
#include "PopupScript.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double fadeRate = 2;
// The arrow's own height, between the pointed-at spot and the bubble.
constexpr double arrowGap = 26;

// The mouse's release or any finger's lift: a touch screen numbers its fingers as it likes.
bool pointerReleasedThisFrame()
{
    const auto& touches = engine::Input::instance().touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended; });
}
} // namespace

void MiniExplanationPopup::Show(QPointF position, QSizeF newSize, bool pointerOnTop, const QString& title,
                                const QString& description, double timeToClose, Qt::Alignment alignment)
{
    shouldShow = true;
    pointerOnTop_ = pointerOnTop;
    SetSize(newSize);
    SetPosition(position);
    titleLabel->setProperty("content", title);
    descriptionLabel->setProperty("content", description);
    descriptionLabel->setProperty("horizontalAlignment",
                                  static_cast<int>(alignment & Qt::AlignHorizontal_Mask));
    descriptionLabel->setProperty("verticalAlignment", static_cast<int>(alignment & Qt::AlignVertical_Mask));
    node()->setOpacity(1);
    pointer->setVisible(pointerOnTop);
    pointerDown->setVisible(!pointerOnTop);
    stop("hide");
    if (timeToClose > 0) start(hideAfter(timeToClose), "hide");
}

void MiniExplanationPopup::SetSize(QSizeF newSize)
{
    size = newSize;
    basePanel->setSize(size);
}

void MiniExplanationPopup::SetPosition(QPointF position)
{
    targetPosition = position;
    const double x = position.x();
    const double limit = size.width() - edgeMargin;
    bubbleX_ = std::abs(x) > limit ? std::copysign(limit, x) : x;
    arrowOffset_ = std::copysign(std::abs(x) - std::abs(bubbleX_), x);
    place();
}

void MiniExplanationPopup::SetPointerOnTop(bool onTop)
{
    pointerOnTop_ = onTop;
    pointer->setVisible(onTop);
    pointerDown->setVisible(!onTop);
    place();
}

void MiniExplanationPopup::SetArrowOffset(double offset)
{
    arrowOffset_ = offset;
    place();
}

void MiniExplanationPopup::place()
{
    const QQuickItem* layer = node()->parentItem();
    const double middle = layer ? layer->width() / 2 : 0;
    // The arrow sits between the spot and the bubble: above the bubble when it points up.
    // A bubble above its spot comes down on a short screen rather than rise out of sight.
    const double top = pointerOnTop_ ? targetPosition.y() + arrowGap
                                     : std::max(targetPosition.y() - arrowGap - size.height(),
                                                engine::Display::instance().safeTop() + bannerRoom);
    basePanel->setPosition({middle + bubbleX_ - size.width() / 2, top});
    for (QQuickItem* arrow : {pointer, pointerDown})
        arrow->setX(size.width() / 2 + arrowOffset_ - arrow->width() / 2);
}

void MiniExplanationPopup::onLateUpdate()
{
    if (pointerReleasedThisFrame() && !shouldShow) {
        stop("hide");
        hideBubble();
        return;
    }
    basePanel->setSize(size);
    place();
}

engine::Routine MiniExplanationPopup::hideAfter(double seconds)
{
    co_await engine::EndOfFrame{};
    // From now on a release closes the bubble: the one that opened it has passed.
    shouldShow = false;
    co_await engine::Seconds{seconds};
    for (double e = 0; e < 1.0;) {
        co_await engine::EndOfFrame{};
        e += fadeRate * engine::Loop::instance().deltaTime();
        node()->setOpacity(std::clamp(1.0 - e, 0.0, 1.0));
    }
    hideBubble();
}

void MiniExplanationPopup::hideBubble()
{
    if (PopupScript* host = PopupScript::instance(); host && node()->parentItem() == host->node())
        host->HideMiniExplanationPopup();
    else
        engine::Node::setActive(node(), false);
}

#include "moc_MiniExplanationPopup.cpp"
