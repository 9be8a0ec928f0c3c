/*
 * Builds the held symbol through a SymbolBuilder made for each call.
 */
#include "platform/art/ArtClass.h"

#include "platform/art/SymbolBuilder.h"

namespace platform::art {

display::DisplayObjectPtr ArtClass::create() const {
    return SymbolBuilder(*library_, space_).build(*symbol_);
}

}  // namespace platform::art
