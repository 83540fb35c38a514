#include "DestroyScript.h"

#include "Loop.h"

#include "ScenePool.h"

DestroyScript::DestroyScript(QObject* parent) : Behaviour(parent), shownAt_(engine::Loop::instance().time())
{}

void DestroyScript::destory()
{
    // A pooled effect goes back to rest for the next one of its kind.
    if (node()) ScenePool::retire(node());
}

void DestroyScript::destroyAfter(double delay)
{
    stopRoutines();
    after(delay, [this] { destory(); });
}

void DestroyScript::onEnable()
{
    // Counted from each showing: a pooled effect is shown again and again, and a hidden one's
    // routines stop with it.
    shownAt_ = engine::Loop::instance().time();
    if (seconds > 0) destroyAfter(seconds);
}
