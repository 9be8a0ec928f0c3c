/*
 * Lists the room id after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeEnterRoomVO.h"

namespace bingo {

void LoggerTypeEnterRoomVO::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("roomId", text(roomId));
}

}  // namespace bingo
