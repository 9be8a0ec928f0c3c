/*
 * Checks how GameEvent treats its payload argument: a missing or null one is replaced by an empty
 * payload, a typed one is kept as the same object, and a plain value is wrapped.
 */
#include "core/events/GameEvent.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using platform::Value;

class RoomDataVO : public EventDataVO {};

TEST(GameEventTest, PayloadIsNeverNullAndTypedPayloadsPassThroughUnchanged) {
    GameEvent bare("GameEvent.reload");
    ASSERT_TRUE(bare.eventData());
    EXPECT_TRUE(bare.eventData()->data().isNull());

    auto typed = std::make_shared<RoomDataVO>();
    EXPECT_EQ(GameEvent("x", typed).eventData(), typed);
    EXPECT_EQ(GameEvent("x", Value::native(typed)).eventDataAs<RoomDataVO>(), typed);

    Value map = Value::object();
    GameEvent wrapped("x", map);
    EXPECT_TRUE(wrapped.eventData()->data().sameReference(map));
    // The wrapper is not a RoomDataVO, so the typed read gives null.
    EXPECT_EQ(wrapped.eventDataAs<RoomDataVO>(), nullptr);

    EXPECT_TRUE(GameEvent("x", std::shared_ptr<RoomDataVO>()).eventData());
}

}  // namespace
}  // namespace core
