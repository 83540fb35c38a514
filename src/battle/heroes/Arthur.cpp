#include "Arthur.h"

Arthur::Arthur(QObject* parent) : Hero(parent) {}
