// The game's data (tables, labels, art, animations, sounds and fonts) in Qt's binary resource form,
// carried in the program as the packer wrote it and registered before main() runs, so that
// ":/config/..." and the rest are there for every program that links the game.

#include <QtCore/QResource>

asm(".section .rodata.game_data,\"a\",@progbits\n"
    ".balign 16\n"
    ".globl brindlemark_game_data\n"
    "brindlemark_game_data:\n"
    ".incbin \"" GAME_DATA_PACK "\"\n"
    ".previous\n");

extern "C" const unsigned char brindlemark_game_data[];

namespace {

[[maybe_unused]] const bool registered = QResource::registerResource(brindlemark_game_data);

} // namespace
