#pragma once

#include <string>
#include <vector>

#include "core/vo/EventDataVO.h"

namespace bingo {

// A popup's request for art classes out of a library by asset id; its mediator turns it into a
// class-loading request with the same callback and data.
class VOPopupLoadClasses : public core::EventDataVO {
public:
    static constexpr const char* LOAD_CLASS_FROM_ASSET = "BingoPopup.loadClassFromAsset";

    VOPopupLoadClasses(std::string assetId, std::vector<std::string> classesList, platform::Value callback,
                       platform::Value data = platform::Value(nullptr))
        : EventDataVO(std::move(data)),
          _assetId(std::move(assetId)),
          _classesList(std::move(classesList)),
          _callback(std::move(callback)) {}

    const std::string& assetId() const { return _assetId; }
    const std::vector<std::string>& classesList() const { return _classesList; }
    const platform::Value& callback() const { return _callback; }

private:
    std::string _assetId;
    std::vector<std::string> _classesList;
    platform::Value _callback;
};

}  // namespace bingo
