#pragma once
// The label table that every text on screen is looked up in. The game fills it from the chosen
// language; texts follow a change at once. A text that is no label key is shown as it is.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace engine {

class Localizer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Bumped on every change, so bindings that read it are evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static Localizer& instance();
    static Localizer* create(QQmlEngine*, QJSEngine*);

    void setLabels(QHash<QString, QString> labels);
    bool has(const QString& key) const { return !key.isEmpty() && labels_.contains(key); }
    // The label of `key`, or `text` itself when it is no key.
    Q_INVOKABLE QString tr(const QString& text) const;
    // The label of `key` in the form that a count of `count` takes: `key`.one for one, and where
    // the language has a form for a few (two to four, 22, 103 ...), `key`.few for those, counting as
    // Russian does; any other count, or a form the table lacks, takes `key` itself.
    Q_INVOKABLE QString counted(const QString& key, qint64 count) const;
    int revision() const { return revision_; }

Q_SIGNALS:
    void changed();

private:
    Localizer() = default;
    QHash<QString, QString> labels_;
    int revision_ = 0;
};

// The label of a key in the language in use, as the game's code looks up its texts.
inline QString label(const QString& key)
{
    return Localizer::instance().tr(key);
}
inline QString label(const char* key)
{
    return Localizer::instance().tr(QString::fromUtf8(key));
}

} // namespace engine
