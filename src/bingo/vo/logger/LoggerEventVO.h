#pragma once

#include <optional>
#include <string>

#include "core/vo/EventDataVO.h"

namespace bingo {

// Base of the logger payloads. Public fields are the properties of the analytics record, under
// their own names; text fields start null, integer fields 0.
class LoggerEventVO : public core::EventDataVO {
public:
    std::optional<std::string> gender;
    std::optional<std::string> sfsRoomName;
    std::optional<std::string> sfsExtension;

protected:
    void listFields(Fields& fields) const override;
    // A text field as the record carries it: null while unset.
    static platform::Value text(const std::optional<std::string>& value);
};

}  // namespace bingo
