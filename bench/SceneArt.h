#pragma once

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/DisplayObjectContainer.h"

// The art of a bench scene: the libraries of the source tree's assets/art, and new instances of
// their classes at the device resolution.
struct SceneArt {
    platform::art::ClassSpace space;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // False when a library does not read.
    bool load(std::initializer_list<const char*> files) {
        for (const auto* file : files) {
            auto library = platform::art::ArtLibraryReader::read(read(file));
            if (!library) return false;
            space.define(library);
        }
        return true;
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }
};
