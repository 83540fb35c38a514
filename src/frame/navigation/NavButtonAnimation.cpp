/*
 * Enabling the component starts a named routine that waits out the flash, then deactivates its own
 * node.
 */
#include "NavButtonAnimation.h"

#include "Node.h"

void NavButtonAnimation::onEnable()
{
    start(play(), "Flash");
}

engine::Routine NavButtonAnimation::play()
{
    co_await engine::Seconds{seconds};
    OnFinishAnimation();
}

void NavButtonAnimation::OnFinishAnimation()
{
    engine::Node::setActive(node(), false);
}

#include "moc_NavButtonAnimation.cpp"
