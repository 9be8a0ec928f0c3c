#pragma once

#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/art/SymbolDef.h"
#include "platform/display/DisplayObject.h"
#include "platform/value/NativeObject.h"

namespace platform::art {

class ClassSpace;

// A symbol registered in a class space: what the code gets when it asks for a class by name,
// and makes new display objects from.
class ArtClass : public NativeObject {
public:
    ArtClass(std::shared_ptr<const SymbolDef> symbol, std::shared_ptr<const ArtLibrary> library,
             const ClassSpace* space)
        : symbol_(std::move(symbol)),
          library_(std::move(library)),
          space_(space) {}

    const std::string& name() const { return symbol_->name; }
    SymbolKind kind() const { return symbol_->kind; }
    const SymbolDef& definition() const { return *symbol_; }
    const ArtLibrary& library() const { return *library_; }

    // A new instance of the symbol, with all its parts.
    display::DisplayObjectPtr create() const;

private:
    std::shared_ptr<const SymbolDef> symbol_;
    std::shared_ptr<const ArtLibrary> library_;
    const ClassSpace* space_;
};

using ArtClassPtr = std::shared_ptr<ArtClass>;

}  // namespace platform::art
