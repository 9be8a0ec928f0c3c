/*
 * Checks that two event types carry their payload by reference, so the receiver sees the very
 * object the sender passed.
 */
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "rules/services/sfs/SFSProConstants.h"

#include <gtest/gtest.h>

namespace {

TEST(SmartFoxConnectorEvent, ACloneCarriesTheSamePayloadObject) {
    auto cards = platform::Value::object();
    cards.set("cards", platform::Value(3));
    core::SmartFoxConnectorEvent original(core::SmartFoxConnectorEvent::BUY_CARD, cards);
    auto copy = original.clone();
    EXPECT_EQ(copy->type(), core::SmartFoxConnectorEvent::BUY_CARD);
    // Original and clone share one map, so a handler that changes it through one event changes it
    // for the other.
    EXPECT_TRUE(copy->eventData()->data().sameReference(cards));
}

TEST(SFSSendCommandEvent, CarriesTheCodeAndTheParametersAsItsPayload) {
    auto params = platform::Value::object();
    params.set("msg", platform::Value("hi"));
    core::SFSSendCommandEvent event(core::SFSProConstants::AENT_MESG_PUBL, params);
    EXPECT_EQ(event.type(), "SmartFoxSendCommandEvent.send");
    EXPECT_EQ(event.command(), core::SFSProConstants::AENT_MESG_PUBL);
    EXPECT_TRUE(event.params().sameReference(params));
    // Parameters are optional, so receivers have to allow for a null value.
    EXPECT_TRUE(core::SFSSendCommandEvent(core::SFSProConstants::AEVT_DUMMY_PINGS).params().isNull());
}

}  // namespace
