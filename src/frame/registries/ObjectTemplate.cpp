/*
 * Turns a template name into a compiled QML component and builds items from it. `find` checks that
 * the file exists and caches one shared object for a name; compiling waits until `prepare` or the
 * first `instantiate`, both of which go through `component`. The compiled component is tied to the
 * current QML engine, so that engine must exist before either call, though not before `find`.
 */
#include "ObjectTemplate.h"

#include "Loop.h"

#include <QtCore/QFile>
#include <QtCore/QMetaProperty>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include <stdexcept>
#include <unordered_map>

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
    // Shots and effects are made many times a second: each name is looked up, and its template
    // compiled, once for the process. The files are compiled into the game and never change.
    static std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> known;
    if (auto found = known.find(name); found != known.end()) return found->second;
    std::shared_ptr<const ObjectTemplate> made;
    // A name with a path in it is no template name: it would reach outside the module.
    if (!name.empty() && name.find_first_of("/\\") == std::string::npos) {
        // QFile wants the resource path with ":", while the QML engine wants the "qrc:" URL from
        // `urlOf`: "Arthur0" is tested as :/qt/qml/Brindlemark/Arthur0.qml. Only existence is
        // tested, so a file with errors is still found and throws when it is compiled.
        const QString file = QStringLiteral(":") + QString::fromLatin1(moduleFolder) +
                             QString::fromStdString(name) + QString::fromLatin1(templateExtension);
        if (QFile::exists(file)) made = std::make_shared<const ObjectTemplate>(name);
    }
    // A name without a file is stored too, as none, so asking again costs no second file check.
    known.emplace(name, made);
    return made;
}

void ObjectTemplate::prepareNamedBy(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    auto prepareNamed = [](const QString& name) {
        if (name.isEmpty()) return;
        if (auto found = find(name.toStdString())) found->prepare();
    };
    // Starting past QObject's own properties leaves out `objectName`, which is a text but names no
    // template to make.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const int type = property.metaType().id();
        if (type == QMetaType::QString) {
            prepareNamed(property.read(&object).toString());
        } else if (type == QMetaType::QStringList) {
            for (const QString& name : property.read(&object).toStringList())
                prepareNamed(name);
        }
    }
}

ObjectTemplate::ObjectTemplate(std::string name) : name_(std::move(name)) {}

ObjectTemplate::~ObjectTemplate() = default;

QQmlComponent& ObjectTemplate::component() const
{
    QQmlEngine* engine = engine::Loop::instance().qmlEngine();
    if (!engine) throw std::logic_error("The template " + name_ + " is made before the QML engine exists");
    // Both pointers turn null when their objects die, so after an engine is gone this test fails
    // and the template is compiled again for the new one.
    if (component_ && compiledFor_ == engine) return *component_;
    auto* made = new QQmlComponent(engine, url(), QQmlComponent::PreferSynchronous, engine);
    if (made->isError()) {
        const std::string errors = errorsOf(*made);
        delete made;
        throw std::runtime_error("The template " + name_ + " does not load:" + errors);
    }
    component_ = made;
    compiledFor_ = engine;
    return *component_;
}

QQuickItem* ObjectTemplate::instantiate(QQuickItem* parent) const
{
    QQmlComponent& c = component();
    QQmlEngine* engine = engine::Loop::instance().qmlEngine();
    QObject* object = c.beginCreate(engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // A creation that was begun must be completed before the component can be used again, even
        // when its object is thrown away.
        if (object) c.completeCreate();
        delete object;
        throw std::runtime_error("The template " + name_ + " makes no item:" + errorsOf(c));
    }
    // The first call gives ownership, the second the place in the scene. Both come before
    // `completeCreate`, so completion handlers already see the parent.
    item->setParent(parent);
    item->setParentItem(parent);
    c.completeCreate();
    if (c.isError()) {
        // The item already hangs under the parent here, so throwing alone would leave it in the
        // scene.
        engine::Loop::instance().destroyNow(item);
        throw std::runtime_error("The template " + name_ + " does not build:" + errorsOf(c));
    }
    return item;
}
