#include "backend/RemotingGateway.h"

#include "backend/PlayerRecord.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/value/Json.h"

namespace backend {

namespace {

using platform::Value;
using platform::net::AmfPacket;

constexpr int kErrorUnsupported = 1;
constexpr int kErrorNoPlayer = 2;
constexpr int kErrorMalformed = 3;

Value failedEntry(int code, const std::string& message) {
    Value entry = Value::object();
    entry.set("error", code);
    entry.set("message", message);
    return entry;
}

Value fault(const std::string& description) {
    Value status = Value::object();
    status.set("code", "Server.ResourceUnavailable");
    status.set("level", "error");
    status.set("description", description);
    return status;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> RemotingGateway::handle(std::span<const std::uint8_t> body,
                                                                 std::string* error) {
    auto request = AmfPacket::decode(body, error);
    if (!request) return std::nullopt;
    AmfPacket reply;
    reply.version = request->version;
    for (const auto& message : request->messages) {
        if (message.target == "Process.action" && message.body.length() == 1) {
            reply.messages.push_back({message.response + "/onResult", "null", process(message.body.at(0))});
        } else {
            reply.messages.push_back(
                {message.response + "/onStatus", "null", fault("unknown operation " + message.target)});
        }
    }
    return reply.encode();
}

Value RemotingGateway::process(const Value& envelope) {
    Value meta = envelope.get("meta");
    Value replyMeta = Value::object();
    replyMeta.set("comm_sig", meta.get("comm_sig").isNullish() ? Value("") : Value(meta.get("comm_sig").toString()));
    Value reply = Value::object();
    reply.set("meta", replyMeta);

    const auto refuse = [&reply](const std::string& message) {
        Value error = Value::object();
        error.set("message", message);
        reply.set("error", error);
        return reply;
    };
    std::string userId = meta.get("user_id").isNullish() ? "" : meta.get("user_id").toString();
    std::string signature = meta.get("user_sig").isNullish() ? "" : meta.get("user_sig").toString();
    if (!signer_.verify(userId, signature)) return refuse("invalid session signature");
    Value requests = envelope.get("requests");
    if (requests.length() > MAX_CALLS_PER_BATCH)
        return refuse("a batch holds at most " + std::to_string(MAX_CALLS_PER_BATCH) + " calls, this one " +
                      std::to_string(requests.length()));

    const std::string commSig = replyMeta.get("comm_sig").toString();
    const std::string requestText = platform::Json::stringify(requests);
    auto batches = batchesOf(userId);
    std::lock_guard running(batches->running);
    for (const auto& earlier : batches->answered) {
        if (earlier.commSig == commSig && earlier.requests == requestText) return earlier.reply;
    }
    Value responses = Value::array();
    for (const auto& request : requests.elements())
        responses.push(answer(request, Value(userId).toInt64()));
    reply.set("response", responses);
    batches->answered.push_back({commSig, requestText, reply});
    if (batches->answered.size() > REPLAYS_KEPT) batches->answered.pop_front();
    return reply;
}

std::shared_ptr<RemotingGateway::PlayerBatches> RemotingGateway::batchesOf(const std::string& userId) {
    std::lock_guard lock(playersMutex_);
    auto& batches = batches_[userId];
    if (!batches) batches = std::make_shared<PlayerBatches>();
    return batches;
}

void RemotingGateway::sessionStarted(const std::string& userId) {
    auto batches = batchesOf(userId);
    std::lock_guard running(batches->running);
    batches->answered.clear();
}

Value RemotingGateway::answer(const Value& request, std::int64_t userId) {
    if (!request.isArray() || !request.at(0).isString()) return failedEntry(kErrorMalformed, "malformed request");
    std::string api = request.at(0).stringValue();
    if (api == "User.get") {
        auto player = players_.find(userId);
        if (!player) return failedEntry(kErrorNoPlayer, "no such player");
        return PlayerRecord::build(*player, serverTime_());
    }
    return failedEntry(kErrorUnsupported, "not available on the loopback back end: " + api);
}

}  // namespace backend
