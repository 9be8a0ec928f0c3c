/*
 * Looks a symbol up by exact name in document order, giving null when absent.
 */
#include "platform/art/ArtLibrary.h"

namespace platform::art {

std::shared_ptr<const SymbolDef> ArtLibrary::find(const std::string& linkageName) const {
    for (const auto& symbol : symbols_) {
        if (symbol->name == linkageName) return symbol;
    }
    return nullptr;
}

}  // namespace platform::art
