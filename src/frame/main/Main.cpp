#include "Main.h"

engine::Event<> Main::onApplicationQuit;
