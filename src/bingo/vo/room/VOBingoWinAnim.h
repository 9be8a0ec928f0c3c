/*
 * Holds animation settings as open fields and lists them for generic access, with subclasses
 * adding their own after these.
 */
#pragma once

#include <memory>

#include "core/vo/BaseVO.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// Settings of a card's end animation.
class VOBingoWinAnim : public core::BaseVO {
public:
    bool skipAnim = false;
    std::shared_ptr<core::EventDataVO> payload;
    platform::Value script = platform::Value(nullptr);
    int scriptTotalFrames = 0;

protected:
    void listFields(Fields& fields) const override {
        // Base fields go first, and an override should call its parent in the same way or the
        // inherited entries drop out.
        BaseVO::listFields(fields);
        fields.emplace_back("skipAnim", skipAnim);
        // A missing payload is still listed, as null.
        fields.emplace_back("payload", payload ? platform::Value::native(payload) : platform::Value(nullptr));
        fields.emplace_back("script", script);
        fields.emplace_back("scriptTotalFrames", scriptTotalFrames);
    }
};

}  // namespace bingo
