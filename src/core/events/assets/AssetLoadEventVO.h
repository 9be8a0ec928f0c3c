/*
 * Holds the parameters of one URL load as an event payload, with the address and load type still
 * replaceable after construction.
 */
#pragma once

#include <string>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace core {

// A request for a file by URL.
class AssetLoadEventVO : public EventDataVO {
public:
    explicit AssetLoadEventVO(std::string url, std::string loadType = "", bool justLoad = false, bool retry = false)
        : url_(std::move(url)),
          loadType_(std::move(loadType)),
          justLoad_(justLoad),
          retry_(retry) {}

    const std::string& url() const { return url_; }
    const std::string& loadType() const { return loadType_; }
    bool justLoad() const { return justLoad_; }
    bool retry() const { return retry_; }
    // The unnamed tag parameter makes callers pass an nsVOSetter to change a value. The two flags
    // have no setter and stay as constructed.
    void setUrl(nsVOSetter, std::string url) { url_ = std::move(url); }
    void setLoadType(nsVOSetter, std::string loadType) { loadType_ = std::move(loadType); }

private:
    std::string url_;
    std::string loadType_;
    bool justLoad_;
    bool retry_;
};

}  // namespace core
