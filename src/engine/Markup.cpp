/*
 * Turns the game's markup into Qt's styled text or bare text through one shared pattern.
 * toStyled() and plain() walk its matches the same way, copying the text between tags; the first
 * escapes that text and rewrites the tags, the second drops them. escape() writes the noparse
 * shield that both of them open again, so typed text comes back out as it was typed.
 */
#include "Markup.h"

#include <QtCore/QRegularExpression>
#include <algorithm>

#include <stdexcept>

namespace engine {

namespace {

const QRegularExpression& tagPattern()
{
    // Group 1 is the body of a noparse block, 2 the closing slash, 3 the tag name and 4 its value.
    // Any other tag doesn't match and stays as ordinary text.
    static const QRegularExpression pattern(
        QStringLiteral(R"(<noparse>(.*?)</noparse>|<(/?)(color|b|i|size)(?:=([^>]*))?>)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QColor Markup::gameColour(const QString& text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1Char('#'))) hex.remove(0, 1);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // The length decides where alpha sits, so only 6 or 8 digits pass: "#FF0000" is opaque red,
    // "#FF000080" is red with alpha 128.
    if (!ok || (hex.size() != 6 && hex.size() != 8))
        throw std::runtime_error("not a colour: " + text.toStdString());
    if (hex.size() == 6) return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return QColor((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QString Markup::gameColourText(QColor c)
{
    // Each channel is padded to two digits, or gameColour() could not read the text back: red 255
    // with alpha 8 gives "#FF000008".
    return QStringLiteral("#%1%2%3%4")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .arg(c.alpha(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString Markup::toStyled(const QString& gameText)
{
    QString out;
    qsizetype at = 0;
    // Styled text has no closing tag for a colour, only </font>, so every opening tag is
    // remembered in order to close the right one.
    QList<QString> open;
    auto it = tagPattern().globalMatch(gameText);
    while (it.hasNext()) {
        const auto m = it.next();
        out += gameText.mid(at, m.capturedStart() - at).toHtmlEscaped();
        at = m.capturedEnd();
        // Tests the start, not the text, because an empty noparse block also captures an empty
        // group 1.
        if (m.capturedStart(1) >= 0) {
            out += m.captured(1).toHtmlEscaped();
            continue;
        }
        const bool closing = !m.captured(2).isEmpty();
        const QString tag = m.captured(3).toLower();
        if (closing) {
            // A closing tag counts only when it matches the innermost open one; otherwise it is
            // dropped. "<b><i>x</b>" loses its "</b>", and the loop at the end closes i, then b.
            if (!open.isEmpty() && open.last() == tag) {
                open.removeLast();
                out += (tag == QLatin1String("color") || tag == QLatin1String("size"))
                           ? QStringLiteral("</font>")
                           : QStringLiteral("</%1>").arg(tag);
            }
            continue;
        }
        if (tag == QLatin1String("color")) {
            QColor c;
            try {
                c = gameColour(m.captured(4));
            } catch (const std::exception&) {
                // Not hex digits of the game's form, so the value is tried as a name Qt knows,
                // such as "red".
                c = QColor::fromString(m.captured(4));
            }
            out += QStringLiteral("<font color=\"%1\">").arg(c.name(QColor::HexArgb));
        } else if (tag == QLatin1String("size")) {
            out += QStringLiteral("<font size=\"%1\">").arg(m.captured(4).toHtmlEscaped());
        } else {
            out += QStringLiteral("<%1>").arg(tag);
        }
        open.append(tag);
    }
    out += gameText.mid(at).toHtmlEscaped();
    while (!open.isEmpty()) {
        const QString tag = open.takeLast();
        out += (tag == QLatin1String("color") || tag == QLatin1String("size"))
                   ? QStringLiteral("</font>")
                   : QStringLiteral("</%1>").arg(tag);
    }
    // Comes last: a "<br>" put in before the escaping would be shown as text.
    out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return out;
}

QString Markup::plain(const QString& gameText)
{
    QString out;
    qsizetype at = 0;
    auto it = tagPattern().globalMatch(gameText);
    while (it.hasNext()) {
        const auto m = it.next();
        out += gameText.mid(at, m.capturedStart() - at);
        if (m.capturedStart(1) >= 0) out += m.captured(1);
        at = m.capturedEnd();
    }
    return out + gameText.mid(at);
}

bool Markup::holdsFigure(const QString& gameText)
{
    // Looks at the plain text, so the 20 in "<size=20>Go</size>" does not count.
    const QString shown = plain(gameText);
    return std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Markup::escape(const QString& typed)
{
    // Every "<" is shielded on its own, so no typed text can open a tag or end the shield.
    QString out = typed;
    // "a<b" becomes "a<noparse><</noparse>b"; replace() does not look again at what it has just
    // put in.
    out.replace(QLatin1Char('<'), QStringLiteral("<noparse><</noparse>"));
    return out;
}

} // namespace engine
