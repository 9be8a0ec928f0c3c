#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtClass.h"
#include "platform/art/ArtLibrary.h"

namespace platform::art {

// The application's class space: every symbol of every library loaded so far, by linkage name.
// As in a shared class space, the first definition of a name stays; later libraries that bring
// the same name again do not replace it.
class ClassSpace {
public:
    static ClassSpace& application();

    // Registers the library's symbols; returns how many names were new.
    std::size_t define(const std::shared_ptr<const ArtLibrary>& library);
    std::shared_ptr<ArtClass> getDefinition(const std::string& name) const;
    bool hasDefinition(const std::string& name) const { return getDefinition(name) != nullptr; }
    std::vector<std::string> names() const;
    // Forgets every definition (a fresh application, as between tests).
    void clear();

private:
    std::map<std::string, std::shared_ptr<ArtClass>> classes_;
};

}  // namespace platform::art
