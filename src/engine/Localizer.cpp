#include "Localizer.h"

namespace engine {

Localizer& Localizer::instance()
{
    static Localizer* localizer = new Localizer; // lives as long as the process; QML never owns it
    return *localizer;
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
