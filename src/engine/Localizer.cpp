#include "Localizer.h"

#include <QtQml/QJSEngine>

namespace engine {

Localizer& Localizer::instance()
{
    static Localizer* localizer = new Localizer; // lives as long as the process; QML never owns it
    return *localizer;
}

Localizer* Localizer::create(QQmlEngine*, QJSEngine*)
{
    // Left to QML, the instance would die with the first engine, and a new start has another.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void Localizer::setLabels(QHash<QString, QString> labels)
{
    labels_ = std::move(labels);
    ++revision_;
    Q_EMIT changed();
}

QString Localizer::tr(const QString& text) const
{
    auto found = labels_.constFind(text);
    return (text.isEmpty() || found == labels_.constEnd()) ? text : *found;
}

QString Localizer::counted(const QString& key, qint64 count) const
{
    const QString few = key + QStringLiteral(".few");
    // Without a form for a few, only one itself is singular, as in English and German.
    const bool slavic = has(few);
    const qint64 ones = count % 10;
    const qint64 tens = count % 100;
    const bool one = slavic ? ones == 1 && tens != 11 : count == 1;
    const bool aFew = slavic && ones >= 2 && ones <= 4 && (tens < 12 || tens > 14);
    const QString form = one ? key + QStringLiteral(".one") : aFew ? few : key;
    return tr(has(form) ? form : key);
}

} // namespace engine
