/*
 * A map of linkage names to classes, filled library by library and read by name; application()
 * hands out one instance, created on first use.
 */
#include "platform/art/ClassSpace.h"

namespace platform::art {

ClassSpace& ClassSpace::application() {
    static ClassSpace space;
    return space;
}

std::size_t ClassSpace::define(const std::shared_ptr<const ArtLibrary>& library) {
    std::size_t added = 0;
    if (!library) return added;
    for (const auto& symbol : library->symbols()) {
        // The null slot claims the name first, so an ArtClass is built just for new names; a
        // repeat changes neither the entry nor the count.
        auto [it, inserted] = classes_.try_emplace(symbol->name, nullptr);
        if (!inserted) continue;
        it->second = std::make_shared<ArtClass>(symbol, library, this);
        ++added;
    }
    return added;
}

std::shared_ptr<ArtClass> ClassSpace::getDefinition(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

std::vector<std::string> ClassSpace::names() const {
    std::vector<std::string> out;
    for (const auto& [name, cls] : classes_)
        out.push_back(name);
    return out;
}

void ClassSpace::clear() {
    classes_.clear();
}

}  // namespace platform::art
