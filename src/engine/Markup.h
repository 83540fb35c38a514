#pragma once
// Game text markup. Game texts carry colour tags as <color=#RRGGBBAA> (alpha last), which nest, and
// <b>, <i>, <size=N>. Qt writes colours alpha first, so this is the one place that converts. Text a
// player typed is always escaped before it is shown.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

namespace engine {

class Markup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Game markup to Qt's styled text.
    Q_INVOKABLE static QString toStyled(const QString& gameText);
    // Game markup with every tag removed: what a player reads.
    Q_INVOKABLE static QString plain(const QString& gameText);
    // Makes any text safe to show literally: tags and entities lose their meaning.
    Q_INVOKABLE static QString escape(const QString& typed);
    // Whether what a player reads of the text holds a figure (0 to 9).
    Q_INVOKABLE static bool holdsFigure(const QString& gameText);
    // "#RRGGBB" or "#RRGGBBAA" as the game writes colours; anything else is an error.
    static QColor gameColour(const QString& text);
    // The game's "#RRGGBBAA" of a colour.
    static QString gameColourText(QColor colour);
};

} // namespace engine
