#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/art/SymbolDef.h"

namespace platform::art {

// The symbols of one library document, in document order. Pure data: nothing in it runs.
class ArtLibrary {
public:
    ArtLibrary(std::string name, std::vector<std::shared_ptr<const SymbolDef>> symbols)
        : name_(std::move(name)),
          symbols_(std::move(symbols)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<const SymbolDef>>& symbols() const { return symbols_; }
    std::shared_ptr<const SymbolDef> find(const std::string& linkageName) const;

    // Folder that image paths of the library are relative to (a URL prefix or a local folder).
    const std::string& baseLocation() const { return baseLocation_; }
    void setBaseLocation(std::string location) { baseLocation_ = std::move(location); }

private:
    std::string name_;
    std::vector<std::shared_ptr<const SymbolDef>> symbols_;
    std::string baseLocation_;
};

}  // namespace platform::art
