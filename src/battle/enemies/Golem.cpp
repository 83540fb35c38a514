/*
 * Hands the parent to Enemy and adds no behaviour of its own.
 */
#include "Golem.h"

Golem::Golem(QObject* parent) : Enemy(parent) {}
