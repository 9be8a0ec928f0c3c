#pragma once

#include "core/vo/EventDataVO.h"

namespace bingo {

// The request to open the store (or an offer) when a counter is short; type is a store tab.
class VONotEnoughFunds : public core::EventDataVO {
public:
    explicit VONotEnoughFunds(int type, platform::Value callback = platform::Value(nullptr),
                              bool calledFromStore = false, bool calledAfterHeRanOut = true)
        : EventDataVO(platform::Value::object()) {
        _data.set("type", type);
        _data.set("callback", std::move(callback));
        _data.set("calledFromStore", calledFromStore);
        _data.set("calledAfterHeRanOut", calledAfterHeRanOut);
    }

    int type() const { return _data.get("type").toInt(); }
    platform::Value callback() const { return _data.get("callback"); }
    bool calledFromStore() const { return _data.get("calledFromStore").toBool(); }
    bool calledAfterHeRanOut() const { return _data.get("calledAfterHeRanOut").toBool(); }
};

}  // namespace bingo
