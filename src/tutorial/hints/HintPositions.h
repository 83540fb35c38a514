#pragma once
// The guide's speech: every hint the tutorial shows, read from the table "config/tutorial.hints".
// A row is a hint's number, the spot its bubble's arrow points at (x from the middle of the
// screen, y from the top, or from the bottom when negative), the bubble's size, its corner frame,
// its banner and its text alignment. The title and the text are the labels
// "tutorial.hint.<number>.title" and "tutorial.hint.<number>.text".

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <optional>
#include <string>
#include <vector>

enum class HintType
{
    TopLeft = 0,
    BottomLeft = 1,
    TopRight = 2,
    BottomRight = 3,
    DownLeft = 4,
    DownRight = 5
};

enum class HintBannerType
{
    Arthur = 0,
    MerlinPurple = 1,
    MerlinRed = 2,
    Mordred = 3,
    NoColor = 4
};

// The same corner on the bubble's other side, for a speaker who stands across from where the hint
// expects him. Each pair is named once, so that the mirror always goes both ways.
constexpr HintType mirroredCorner(HintType type)
{
    constexpr HintType pairs[][2] = {{HintType::TopLeft, HintType::TopRight},
                                     {HintType::BottomLeft, HintType::BottomRight},
                                     {HintType::DownLeft, HintType::DownRight}};
    for (const auto& pair : pairs) {
        if (type == pair[0]) return pair[1];
        if (type == pair[1]) return pair[0];
    }
    return type;
}

struct HintInfo
{
    int number = 0;
    QPointF position;
    QSizeF size;
    QString title;
    QString description;
    HintType hintType = HintType::TopLeft;
    HintBannerType hintBannerType = HintBannerType::MerlinPurple;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignTop;

    // The arrow is drawn on the bubble's top edge for the top frames.
    bool pointerOnTop() const { return hintType == HintType::TopLeft || hintType == HintType::TopRight; }
};

class HintPositions
{
public:
    // Reads the table; a row that breaks the format throws a ConfigError naming it.
    static HintPositions fromTable(const std::string& text);
    // The game's own hints, read once.
    static const HintPositions& game();

    // The first hint of that number, or none.
    std::optional<HintInfo> GetHintPosition(int number) const;
    const std::vector<HintInfo>& hints() const { return hints_; }

    // The description as shown: the line breaks written as backslash-n made real, then the
    // player's name in place of USERNAME, escaped so that it shows as typed.
    static QString descriptionFor(const QString& description, const QString& playerName);

private:
    std::vector<HintInfo> hints_;
};
