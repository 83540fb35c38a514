#include "ObjectTemplate.h"

#include "Loop.h"

#include <QtCore/QFile>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include <stdexcept>

namespace {

// Every template is a file of the game's own QML module.
constexpr const char* moduleFolder = "/qt/qml/Brindlemark/";
constexpr const char* templateExtension = ".qml";

std::string errorsOf(const QQmlComponent& component)
{
    std::string text;
    for (const auto& e : component.errors())
        text += "\n" + e.toString().toStdString();
    return text;
}

} // namespace

QUrl ObjectTemplate::urlOf(const std::string& name)
{
    return QUrl(QStringLiteral("qrc:") + QString::fromLatin1(moduleFolder) + QString::fromStdString(name) +
                QString::fromLatin1(templateExtension));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::find(const std::string& name)
{
    // A name with a path in it is no template name: it would reach outside the module.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) return nullptr;
    const QString file = QStringLiteral(":") + QString::fromLatin1(moduleFolder) +
                         QString::fromStdString(name) + QString::fromLatin1(templateExtension);
    if (!QFile::exists(file)) return nullptr;
    return std::make_shared<const ObjectTemplate>(name);
}

ObjectTemplate::ObjectTemplate(std::string name) : name_(std::move(name)) {}

ObjectTemplate::~ObjectTemplate() = default;

QQmlComponent& ObjectTemplate::component() const
{
    if (component_) return *component_;
    QQmlEngine* engine = engine::Loop::instance().qmlEngine();
    if (!engine) throw std::logic_error("The template " + name_ + " is made before the QML engine exists");
    auto made = std::make_unique<QQmlComponent>(engine, url(), QQmlComponent::PreferSynchronous);
    if (made->isError())
        throw std::runtime_error("The template " + name_ + " does not load:" + errorsOf(*made));
    component_ = std::move(made);
    return *component_;
}

QQuickItem* ObjectTemplate::instantiate(QQuickItem* parent) const
{
    QQmlComponent& c = component();
    QQmlEngine* engine = engine::Loop::instance().qmlEngine();
    QObject* object = c.beginCreate(engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object) c.completeCreate();
        delete object;
        throw std::runtime_error("The template " + name_ + " makes no item:" + errorsOf(c));
    }
    item->setParent(parent);
    item->setParentItem(parent);
    c.completeCreate();
    if (c.isError()) {
        engine::Loop::instance().destroyNow(item);
        throw std::runtime_error("The template " + name_ + " does not build:" + errorsOf(c));
    }
    return item;
}
