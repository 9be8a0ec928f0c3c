/*
 * Carries the id of the entered room, which the constructor requires, so roomId starts out set.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeEnterRoomVO : public LoggerEventVO {
public:
    explicit LoggerTypeEnterRoomVO(std::string roomId) : roomId(std::move(roomId)) {}

    std::optional<std::string> roomId;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
