/*
 * Each new value and each change of the label table runs update(), which alone derives the shown
 * text and the figure flag and signals only what differs.
 */
#include "LabelText.h"

#include "Localizer.h"
#include "Markup.h"

namespace engine {

LabelText::LabelText(QObject* parent) : QObject(parent)
{
    connect(&Localizer::instance(), &Localizer::changed, this, &LabelText::update);
}

void LabelText::setContent(const QString& content)
{
    if (content == content_) return;
    content_ = content;
    // Whoever hears this signal still reads the old shown text, as update() runs after it.
    Q_EMIT contentChanged();
    update();
}

void LabelText::setLiteral(bool literal)
{
    if (literal == literal_) return;
    literal_ = literal;
    Q_EMIT literalChanged();
    update();
}

void LabelText::setTitle(bool title)
{
    if (title == title_) return;
    title_ = title;
    Q_EMIT titleChanged();
    update();
}

void LabelText::update()
{
    const QString shown = literal_ ? Markup::escape(content_) : Localizer::instance().tr(content_);
    if (shown != shown_) {
        shown_ = shown;
        // Written before shownChanged, so a listener finds the label already up to date.
        if (parent()) parent()->setProperty("text", Markup::toStyled(shown_));
        Q_EMIT shownChanged();
    }
    const bool figure = title_ && Markup::holdsFigure(shown_);
    if (figure != figure_) {
        figure_ = figure;
        Q_EMIT figureChanged();
    }
}

} // namespace engine
