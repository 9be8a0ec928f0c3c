/*
 * Holds one request's options: a batch picks its loader by the loadType and justLoad of its first
 * request, but reads data and reloadOnFail request by request.
 */
#pragma once

#include <string>

#include "core/ns/nsVOSetter.h"
#include "core/vo/BaseVO.h"

namespace core {

// The options of one asset request.
class AssetLoaderParamVO : public BaseVO {
public:
    AssetLoaderParamVO() = default;
    AssetLoaderParamVO(std::string loadType, platform::Value data, bool justLoad, bool reloadOnFail)
        : loadType(std::move(loadType)),
          data(std::move(data)),
          justLoad(justLoad),
          reloadOnFail(reloadOnFail) {}

    void setData(nsVOSetter, platform::Value value) { data = std::move(value); }

    std::string loadType;
    // While null, a success callback with two parameters receives this whole object instead.
    platform::Value data = platform::Value(nullptr);
    bool justLoad = false;
    bool reloadOnFail = true;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace core
