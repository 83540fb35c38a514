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

} // namespace engine
