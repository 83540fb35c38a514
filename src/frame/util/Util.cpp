#include "Util.h"

#include "Log.h"
#include "Node.h"
#include "NumberFormat.h"
#include "ObjectTemplate.h"
#include "Particles.h"
#include "Rig.h"

#include <QtCore/QLocale>
#include <QtQuick/QQuickItem>
#include <QtSvg/QSvgRenderer>

#include <functional>

namespace {

// Visits an item, then each child item in order, depth first; a missing item is ignored.
void visitTree(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item) return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        visitTree(child, visit);
}

} // namespace

void Util::SetLayerRecursively(QQuickItem* object, int layer)
{
    visitTree(object, [layer](QQuickItem* item) {
        if (auto* node = qobject_cast<engine::Node*>(item)) node->setRenderLayer(layer);
    });
}

void Util::SetSortingLayerRecursively(QQuickItem* object, const QString& sortingLayer)
{
    visitTree(object, [&](QQuickItem* item) {
        if (auto* rig = qobject_cast<engine::Rig*>(item)) rig->setSortingLayer(sortingLayer);
    });
}

void Util::SetParticleSortingLayerRecursively(QQuickItem* object, const QString& sortingLayer)
{
    visitTree(object, [&](QQuickItem* item) {
        for (QObject* child : item->children()) {
            auto* particles = qobject_cast<engine::Particles*>(child);
            if (!particles) continue;
            if (auto* system = qobject_cast<engine::Node*>(particles->system()))
                system->setSortingLayer(sortingLayer);
        }
    });
}

QQuickItem* Util::SetReward(const ObjectTemplate* imageTemplate, const QString& sprite, QQuickItem* parent)
{
    if (!imageTemplate) return nullptr;
    QQuickItem* copy = imageTemplate->instantiate(parent);
    if (!sprite.isEmpty()) {
        // The template's picture shows the sprite instead, at the sprite's own size.
        copy->setProperty("override", sprite);
        const QSize own = QSvgRenderer(QStringLiteral(":/art/") + sprite).defaultSize();
        if (own.isValid()) copy->setSize(own);
    }
    return copy;
}

bool Util::CountCornersVisibleFrom(const QQuickItem* item, const QRectF& screen, const QQuickItem* host)
{
    if (!item || !host) return false;
    const QRectF box(0, 0, item->width(), item->height());
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPointF p = host->mapFromItem(item, corner);
        const bool inside = p.x() >= screen.left() && p.x() < screen.right() && p.y() >= screen.top() &&
                            p.y() < screen.bottom();
        if (!inside) return false;
    }
    return true;
}

QString Util::FormatCurrency(double amount, const QString& isoCurrencyCode)
{
    const QString wanted = isoCurrencyCode.toUpper();
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales)
        if (locale.currencySymbol(QLocale::CurrencyIsoCode) == wanted) return locale.toCurrencyString(amount);
    return QString::fromStdString(rules::formatNumber(amount, "0.00"));
}

std::string_view Util::RarityToSpriteName(std::string_view word)
{
    engine::Log::info("Try get rarity " + std::string(word));
    return rules::Util::RarityToSpriteName(word);
}
