#pragma once

#include <string>
#include <vector>

#include "core/vo/EventDataVO.h"

namespace core {

// A request for named classes out of a library file (an asset id, or a URL).
class AssetClassesLoaderVO : public EventDataVO {
public:
    AssetClassesLoaderVO(std::string file, std::vector<std::string> linkageNames, bool loadByAssetId = true)
        : file(std::move(file)),
          linkageNames(std::move(linkageNames)),
          loadByAssetId(loadByAssetId) {}

    std::string file;
    std::vector<std::string> linkageNames;  // without the resolution suffix
    bool loadByAssetId;
};

}  // namespace core
