/*
 * Looks once, at start, among the node's direct children for a button to give the animator to.
 */
#include "ExtendedButtonAnimator.h"

#include "ExtendedButton.h"

void ExtendedButtonAnimator::onStart()
{
    QQuickItem* own = node();
    if (!own || !buttonAnimator) return;
    if (auto* button = own->findChild<ExtendedButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setButtonAnimator(buttonAnimator);
}
