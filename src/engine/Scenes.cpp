#include "Scenes.h"

#include "Log.h"
#include "Loop.h"
#include "Node.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlIncubator>
#include <QtQuick/QQuickItem>

#include <atomic>

namespace engine {

namespace {

// How long each frame may spend building a background scene, in milliseconds.
constexpr int incubationBudgetMs = 6;
// While building, the bar creeps towards this; the rest comes when the scene is ready.
constexpr float progressWhileBuilding = 0.85f;
constexpr float progressWhenHeld = 0.9f;

class FrameIncubationController : public QQmlIncubationController
{};

// A background build stopped half way, with its scene unloaded, ends with its routine: an
// incubator that is merely destroyed leaves the engine building a scene that nobody owns.
class IncubationGuard
{
public:
    explicit IncubationGuard(QQmlIncubator& incubator) : incubator_(incubator) {}
    ~IncubationGuard()
    {
        if (incubator_.isLoading())
            incubator_.clear();
        else if (incubator_.isReady() && !handedOver_)
            delete incubator_.object();
    }
    void handOver() { handedOver_ = true; }

private:
    QQmlIncubator& incubator_;
    bool handedOver_ = false;
};

std::string errorsOf(const QList<QQmlError>& errors)
{
    std::string text;
    for (const auto& e : errors)
        text += e.toString().toStdString() + "\n";
    return text;
}

} // namespace

Scenes& Scenes::instance()
{
    static Scenes scenes;
    return scenes;
}

void Scenes::setup(QQmlEngine* engine, QQuickItem* host, QQuickItem* persistentHost)
{
    // Compiled templates belong to the engine that made them (and die with it), so a new set-up
    // compiles its own.
    components_.clear();
    current_ = nullptr;
    currentIndex_ = -1;
    engine_ = engine;
    host_ = host;
    persistentHost_ = persistentHost;
    if (!engine_->incubationController()) {
        // The engine drives its background builds through the controller but does not own it.
        incubation_ = std::make_unique<FrameIncubationController>();
        engine_->setIncubationController(incubation_.get());
    }
}

void Scenes::registerScene(int index, QUrl source)
{
    sources_[index] = std::move(source);
}

QQmlComponent* Scenes::component(int index)
{
    auto found = components_.find(index);
    if (found != components_.end()) return found->second;
    auto source = sources_.find(index);
    if (source == sources_.end()) throw std::runtime_error("no scene with index " + std::to_string(index));
    auto* c = new QQmlComponent(engine_, source->second, QQmlComponent::PreferSynchronous, engine_);
    if (c->isError()) {
        std::string errors = errorsOf(c->errors());
        delete c;
        throw std::runtime_error("scene " + std::to_string(index) + " does not load:\n" + errors);
    }
    components_[index] = c;
    return c;
}

void Scenes::load(int index)
{
    QQmlComponent* c = component(index);
    Loop::instance().holdCreations(true);
    QObject* object = c->create();
    Loop::instance().holdCreations(false);
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        delete object;
        throw std::runtime_error("scene " + std::to_string(index) + " is not an item:\n" +
                                 errorsOf(c->errors()));
    }
    activate(root, index);
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(int index)
{
    auto load = std::make_shared<SceneLoad>();
    start(incubate(load, index), "scene load");
    return load;
}

Routine Scenes::incubate(std::shared_ptr<SceneLoad> load, int index)
{
    QQmlComponent* c = nullptr;
    try {
        c = component(index);
    } catch (const std::exception& e) {
        Log::exception(e, "background scene load");
        load->failed_ = true;
        co_return;
    }
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    IncubationGuard guard(incubator);
    Loop::instance().holdCreations(true);
    c->create(incubator);
    Loop::instance().holdCreations(false);
    int frames = 0;
    while (incubator.isLoading()) {
        co_await NextFrame{};
        Loop::instance().holdCreations(true);
        if (buildWhole_) {
            std::atomic<bool> goOn{true};
            engine_->incubationController()->incubateWhile(&goOn);
        } else {
            engine_->incubationController()->incubateFor(incubationBudgetMs);
        }
        Loop::instance().holdCreations(false);
        ++frames;
        // The builder reports no progress of its own, so the bar eases towards the end.
        const float eased = 1.0f - 1.0f / (1.0f + static_cast<float>(frames) / 8.0f);
        load->progress_ = std::max(load->progress_, progressWhileBuilding * eased);
    }
    auto* root = qobject_cast<QQuickItem*>(incubator.object());
    if (incubator.isError() || !root) {
        Log::error("scene " + std::to_string(index) + " does not load", errorsOf(incubator.errors()));
        delete incubator.object();
        load->failed_ = true;
        co_return;
    }
    load->progress_ = progressWhenHeld;
    while (!load->allow_)
        co_await NextFrame{};
    load->progress_ = 1.0f;
    load->done_ = true;
    guard.handOver();
    activate(root, index);
}

void Scenes::keepPersistentNodes(QQuickItem* root)
{
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        auto* node = qobject_cast<Node*>(child);
        if (node && node->persistent()) {
            // QML made the old scene the node's owner too; the new owner keeps it alive.
            node->setParent(persistentHost_);
            node->setParentItem(persistentHost_);
        } else {
            keepPersistentNodes(child);
        }
    }
}

void Scenes::activate(QQuickItem* root, int index)
{
    if (current_) {
        keepPersistentNodes(current_);
        Loop::instance().destroyNow(current_);
    }
    current_ = root;
    currentIndex_ = index;
    root->setParentItem(host_);
    root->setSize(host_->size());
    QObject::connect(host_, &QQuickItem::widthChanged, root,
                     [root, this] { root->setWidth(host_->width()); });
    QObject::connect(host_, &QQuickItem::heightChanged, root,
                     [root, this] { root->setHeight(host_->height()); });
    Loop::instance().wakeTree(root);
    sceneLoaded.emit(index);
}

void Scenes::unload()
{
    stopRoutines();
    if (current_) Loop::instance().destroyNow(current_);
    if (persistentHost_)
        for (QQuickItem* child : persistentHost_->childItems())
            Loop::instance().destroyNow(child);
    currentIndex_ = -1;
}

void Scenes::abandon()
{
    stopRoutines();
    // A plain delete: behaviours that Qt deletes leave the frame without their hooks.
    delete current_.data();
    if (persistentHost_)
        for (QQuickItem* child : persistentHost_->childItems())
            delete child;
    currentIndex_ = -1;
}

} // namespace engine
