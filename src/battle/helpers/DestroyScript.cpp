#include "DestroyScript.h"

#include "Loop.h"

DestroyScript::DestroyScript(QObject* parent) : Behaviour(parent) {}

void DestroyScript::destory()
{
    if (node()) engine::Loop::instance().destroyLater(node());
}

void DestroyScript::destroyAfter(double delay)
{
    stopRoutines();
    after(delay, [this] { destory(); });
}

void DestroyScript::onStart()
{
    if (seconds > 0) destroyAfter(seconds);
}
