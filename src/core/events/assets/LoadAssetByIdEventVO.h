#pragma once

#include <string>

#include "core/vo/EventDataVO.h"

namespace core {

// A request for the asset of a settings record, by its id.
class LoadAssetByIdEventVO : public EventDataVO {
public:
    explicit LoadAssetByIdEventVO(std::string assetId) : assetId(std::move(assetId)) {}

    std::string assetId;
};

}  // namespace core
