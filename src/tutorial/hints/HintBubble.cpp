/*
 * Turns a hint's corner type and banner type into what the bubble shows: it makes the matching one
 * of six frame items visible, then writes a speaker label key and a colour from a fixed table to
 * the title item.
 */
#include "HintBubble.h"

#include <QtGui/QColor>

#include <array>

namespace {

struct Banner
{
    const char* speaker;
    const char* tone;
};

// In the order of HintBannerType.
constexpr std::array<Banner, 5> banners{{
    {"tutorial.speaker.arthur", "#3A78DE"},
    {"tutorial.speaker.merlin", "#8352DA"},
    {"tutorial.speaker.merlin", "#DC3F3C"},
    {"tutorial.speaker.mordred", "#3A1F4A"},
    {"", "#9A5A30"},
}};

} // namespace

void HintBubble::ShowHint(HintType type, HintBannerType bannerType)
{
    // The order must follow the values of HintType, since the type's number is used as the index:
    // DownLeft is 4 and so shows downLeftBorders.
    const std::array<QQuickItem*, 6> frames{topLeftBorders,     bottomLeftBorders, topRightBorders,
                                            bottomRightBorders, downLeftBorders,   downRightBorders};
    const int shown = static_cast<int>(type);
    for (int i = 0; i < static_cast<int>(frames.size()); ++i)
        frames[static_cast<std::size_t>(i)]->setVisible(i == shown);
    const int banner = static_cast<int>(bannerType);
    if (banner < 0 || banner >= static_cast<int>(banners.size())) return;
    const Banner& b = banners[static_cast<std::size_t>(banner)];
    titleIcon->setProperty("speaker", QString::fromLatin1(b.speaker));
    titleIcon->setProperty("tone", QColor(QString::fromLatin1(b.tone)));
}

#include "moc_HintBubble.cpp"
