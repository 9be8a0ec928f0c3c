/*
 * Wraps an answer as an envelope of event name and data, logs it and passes it to the host, which
 * does the actual delivery.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSClientCommunicator.h"

#include "platform/value/Json.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

void OfflineSFSClientCommunicator::sendMsgToClient(const std::string& aevt, const platform::Value& data) {
    platform::Value envelope = platform::Value::object();
    envelope.set(core::SFSProConstants::ACTION_EVENT, aevt);
    envelope.set("data", data);
    _host.log("Sending To Client - " + platform::Json::stringify(envelope));
    _host.sendToClient(envelope);
}

}  // namespace bingo
