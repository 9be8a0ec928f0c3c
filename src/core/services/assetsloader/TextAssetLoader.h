#pragma once

#include "core/services/assetsloader/AssetLoaderBase.h"

namespace core {

// Loads a file as text: an XML document for XML files, the parsed object for JSON files, the
// text itself for anything else.
class TextAssetLoader : public AssetLoaderBase {
public:
    using AssetLoaderBase::AssetLoaderBase;

protected:
    void received(std::vector<std::uint8_t>& body) override;
};

}  // namespace core
