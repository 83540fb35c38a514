#pragma once
// What a label shows, worked out in code: its content looked up in the label table (or escaped,
// when it is what a player typed), written into the label as styled text, and whether a title's
// text holds a figure. A label over the fight changes many times a second, and in script each
// change would leave several strings behind as garbage.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

namespace engine {

class LabelText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A label key or a plain text; markup allowed.
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    // Shown literally, never as markup or a label key: what a player typed.
    Q_PROPERTY(bool literal READ literal WRITE setLiteral NOTIFY literalChanged)
    Q_PROPERTY(bool title READ title WRITE setTitle NOTIFY titleChanged)
    // The game text shown, markup and all, in the current language.
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    // A title whose text holds a figure, which the title face draws old-style.
    Q_PROPERTY(bool figure READ figure NOTIFY figureChanged)

public:
    explicit LabelText(QObject* parent = nullptr);

    QString content() const { return content_; }
    void setContent(const QString& content);
    bool literal() const { return literal_; }
    void setLiteral(bool literal);
    bool title() const { return title_; }
    void setTitle(bool title);
    QString shown() const { return shown_; }
    bool figure() const { return figure_; }

Q_SIGNALS:
    void contentChanged();
    void literalChanged();
    void titleChanged();
    void shownChanged();
    void figureChanged();

private:
    // Works the text out again and writes it into the label (the parent) when it changed.
    void update();

    QString content_;
    bool literal_ = false;
    bool title_ = false;
    QString shown_;
    bool figure_ = false;
};

} // namespace engine
