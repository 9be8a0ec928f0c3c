/*
 * Collects remote calls in a queue, sends them in numbered batches and gives each call its own
 * answer or failure. Calls move from queue through callsBuffer into an AMFBatch, which stays in
 * batches until a reply, a refusal, a timeout or a transport loss takes it out. The timer tick
 * drives both sending and timeouts, while flush() sends without waiting for a tick. Replies find
 * their batch by its id in comm_sig, and lost requests find theirs by reference. initialize() has
 * to run first, because it creates the connection and registers for the ticks.
 */
#include "core/services/amf/AMFBatchCaller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/GameErrorEvent.h"
#include "core/models/AppParams.h"
#include "core/services/GameTimer.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/LogPayload.h"
#include "core/utils/LogUpload.h"
#include "core/utils/Redaction.h"
#include "core/utils/ValueHelpers.h"

namespace core {

namespace {

using platform::Value;

constexpr const char* kKeyDeviceHash = "bingoMirloDeviceHash";

// Null and undefined both become null, and other values go out as text, so a number 42 is sent as
// "42".
Value textOrNull(const Value& v) {
    return v.isNullish() ? Value(nullptr) : Value(v.toString());
}

Value reasonOf(const std::string& message) {
    Value reason = Value::object();
    reason.set("message", message);
    return reason;
}

}  // namespace

std::string AMFBatchCaller::readable(const Value& value) {
    // The masking works on a deep copy, because the value passed in may be the very request that
    // is about to be sent.
    Value copy = value.deepCopy();
    Value meta = copy.get("meta");
    if (meta.has("user_sig")) meta.set("user_sig", Redaction::maskSecret(meta.get("user_sig").toString()));
    // The device id carries the device hash after the platform name.
    std::string deviceId = meta.get("device_id").isString() ? meta.get("device_id").stringValue() : "";
    // Only the part after the first dash is masked, so the platform name stays readable in the
    // log.
    if (auto dash = deviceId.find('-'); dash != std::string::npos)
        meta.set("device_id", deviceId.substr(0, dash + 1) + Redaction::maskSecret(deviceId.substr(dash + 1)));
    // A guest's network id in the player data is the device hash too.
    const Value responses = copy.get("response");
    for (std::size_t i = 0; i < responses.length(); ++i) {
        const Value info = responses.at(i).get("user_info");
        if (info.get("net_usr_id").isString())
            info.set("net_usr_id", Redaction::maskSecret(info.get("net_usr_id").stringValue()));
    }
    return ValueHelpers::stringify(copy);
}

void AMFBatchCaller::initialize(const std::string& gatewayUrl) {
    GATE_WAY = gatewayUrl;
    // The old connection is shut down before it is replaced, which drops its callbacks into this
    // object.
    if (_connection) _connection->cleanUp();
    _connection =
        std::make_unique<AMFConnection>([this](const Value& res) { successListener(res); },
                                        [this](const Value& obj, const std::string& msg,
                                               const std::vector<Value>& lost) { failureListener(obj, msg, lost); });
    _connection->connect(nsTorvikAmfKey(), GATE_WAY);
    _status = STATUS_CONNECTED;
    registerToTimer();
    // Nothing has been sent to wait for: the first batch goes on the next tick.
    lastBatchSentTime = clientTime() - DELAY_FOR_BATCHES;
    // Calls left from an earlier session are dropped here without their callbacks being run.
    queue.clear();
    callsBuffer.clear();
    batches.clear();
}

void AMFBatchCaller::add(nsTorvikAmf, AMFServerCall call) {
    // The flag hurries the next batch but does not reorder the queue: calls added earlier still go
    // first.
    if (call.sendASAP(nsTorvikAmfKey())) sendBatchASAP = true;
    queue.push_back(std::move(call));
}

void AMFBatchCaller::stop() {
    _status = STATUS_STOPPED;
    deregisterFromTimer();
}

void AMFBatchCaller::flush() {
    if (_status == STATUS_NOT_INITIALIZED || _status >= STATUS_STOPPED) return;
    const double now = clientTime();
    // The queue is drained completely, so 9 waiting calls leave as batches of 4, 4 and 1.
    while (!queue.empty()) {
        while (callsBuffer.size() < MAX_CALLS_PER_BATCH && !queue.empty()) {
            callsBuffer.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        sendBatch(now);
    }
    sendBatchASAP = false;
}

void AMFBatchCaller::cleanUp() {
    if (_connection) {
        _connection->cleanUp();
        _connection.reset();
    }
    BaseService::cleanUp();
}

void AMFBatchCaller::timerListener(GameEvent&) {
    double now = clientTime();
    // Unanswered batches are failed, not waited for for ever: the calls after them still go.
    for (std::size_t i = 0; i < batches.size();) {
        // The limit itself still counts as in time: a batch sent at 1000 is failed by the first
        // tick later than 31000. failBatch() erases the entry, so i stays where it is and then
        // points at the next batch.
        if (now - batches[i].sentTime > MAX_RESPONSE_WAIT_TIME) {
            std::string text = "AMFBatchCaller : No reply within " + Value(MAX_RESPONSE_WAIT_TIME).toString() +
                               " ms for the transaction ID " + std::to_string(batches[i].id);
            Log::logError(text);
            raiseFault(reasonOf(text));
            failBatch(i, reasonOf(text));
        } else {
            ++i;
        }
    }
    if (_status >= STATUS_STOPPED || queue.empty()) return;
    if (!sendBatchASAP && now - lastBatchSentTime < DELAY_FOR_BATCHES) return;
    while (callsBuffer.size() < MAX_CALLS_PER_BATCH && !queue.empty()) {
        callsBuffer.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    // The flag is worked out again from what is left. If the sixth of six queued calls is urgent,
    // this tick sends the first four, the flag stays set, and the next tick sends the other two
    // without the delay.
    sendBatchASAP = std::any_of(queue.begin(), queue.end(),
                                [this](const AMFServerCall& c) { return c.sendASAP(nsTorvikAmfKey()); });
    if (!callsBuffer.empty()) sendBatch(now);
}

void AMFBatchCaller::sendBatch(double now) {
    lastBatchSentTime = now;
    AMFBatch batch;
    // Ids start at 1 and keep counting through initialize(), so a reply to an older batch does not
    // match a newer one.
    batch.id = ++transactionCounter;
    batch.calls = std::move(callsBuffer);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // calls are collected.
    callsBuffer.clear();
    batch.sentTime = now;
    Value requests = Value::array();
    // The order of the commands matters: successListener() pairs answers with calls by position.
    for (const auto& call : batch.calls)
        requests.push(call.command());
    batch.request = Value::array();
    batch.request.set("meta", makeMeta(batch.id));
    batch.request.set("requests", requests);
    // The batch is moved into the list before the call goes out, so it can already be found when
    // an answer or failure comes back. This handle is taken first because batch must not be read
    // after the move, and it has to be the same reference that failureListener() and forget()
    // compare.
    Value request = batch.request;
    batches.push_back(std::move(batch));
    Log::log("BatchService.action Sending :\n" + LogPayload::prefix(readable(request)));
    if (_connection) _connection->call(nsTorvikAmfKey(), METHOD, request);
}

Value AMFBatchCaller::makeMeta(std::uint32_t batchId) const {
    auto env = GameEnvironment::current();
    auto envText = [&env](const char* key) { return env ? textOrNull(env->getString(key)) : Value(nullptr); };
    Value meta = Value::array();
    // The reply is expected to carry this text back in its own meta, where successListener()
    // compares it with the batch ids.
    meta.set("comm_sig", std::to_string(batchId));
    meta.set("user_sig", textOrNull(appParam("user_sig")));
    meta.set("user_id", textOrNull(appParam("user_id")));
    meta.set("device", envText(GameEnvironment::KEY_PLATFORM));
    meta.set("device_version", envText("device_version"));
    meta.set("lang", envText("lang"));
    meta.set("reso", envText("reso"));
    meta.set("flash_version", envText(GameEnvironment::KEY_VERSION));
    meta.set("build", envText(GameEnvironment::KEY_VERSION));
    meta.set("device_id", envText(GameEnvironment::KEY_PLATFORM).toString() + "-" + deviceHash());
    Value userType = envText("user_type");
    // A user type that is not a string, or is shorter than two characters, is replaced by "fb".
    meta.set("user_type", userType.isString() && userType.stringValue().size() >= 2 ? userType : Value("fb"));
    return meta;
}

void AMFBatchCaller::successListener(const Value& res) {
    Guard::reported([&] {
        Log::log("BatchService.action Recieved :\n" + LogPayload::prefix(readable(res)));
        std::string commSig = res.get("meta").get("comm_sig").toString();
        auto it = std::find_if(batches.begin(), batches.end(),
                               [&](const AMFBatch& b) { return std::to_string(b.id) == commSig; });
        Value error = res.get("error");
        // A refusal of the whole batch is handled before the lookup result is needed, so it is
        // reported even when no batch matches.
        if (!error.get("message").isNullish()) {
            Log::logError("AMFBatchCaller : Backend threw exception :\n" + ValueHelpers::stringify(error));
            raiseFault(error);
            LogUpload::flushLogTraces();
            // The refused batch leaves the list, so its calls end and later ones still go.
            if (it != batches.end()) failBatch(static_cast<std::size_t>(it - batches.begin()), error);
            return;
        }
        // A reply that comes after its batch was timed out ends here: its calls have already been
        // failed and must not be called back twice.
        if (it == batches.end()) {
            Log::logError("AMFBatchCaller : No batch found for the transaction ID " + commSig);
            return;
        }
        // The batch leaves the list before any callback runs, so a callback that changes batches
        // cannot invalidate what this loop reads.
        AMFBatch batch = std::move(*it);
        batches.erase(it);
        if (_connection) _connection->forget(nsTorvikAmfKey(), batch.request);
        Value responses = res.get("response");
        // A response that is not an array counts as zero answers, so every call of the batch
        // fails. Answers beyond the number of calls are ignored.
        const std::size_t answered = responses.isArray() ? responses.length() : 0;
        for (std::size_t i = 0; i < batch.calls.size(); ++i) {
            if (i >= answered) {
                // A call the reply has no answer for failed: its caller must not take a null
                // for a result.
                std::string text = "AMFBatchCaller : No response for " + std::to_string(batch.calls.size() - answered) +
                                   " of " + std::to_string(batch.calls.size()) + " calls of the transaction ID " +
                                   std::to_string(batch.id);
                // The gap is logged and raised once, at the first missing answer, while each
                // unanswered call still gets its own failure. With 4 calls and 3 answers the text
                // says 1 of 4.
                if (i == answered) {
                    Log::logError(text);
                    raiseFault(reasonOf(text));
                }
                callBack(batch.calls[i], reasonOf(text), false);
                continue;
            }
            Value entry = responses.at(i);
            // An error field loosely equal to 0 means success, as does an entry without that field
            // or one that is not a container.
            bool failed = entry.isContainer() && entry.has("error") && !entry.get("error").looseEquals(Value(0));
            if (failed) raiseFault(entry);
            callBack(batch.calls[i], entry, !failed);
        }
        _status = STATUS_IDE;
    });
}

void AMFBatchCaller::callBack(const AMFServerCall& call, const Value& entry, bool success) {
    // One failing callback must not deprive the others of theirs.
    try {
        if (success) {
            call.successListener(nsTorvikAmfKey(), entry);
        } else {
            call.failureListener(nsTorvikAmfKey(), entry);
        }
    } catch (const std::exception& e) {
        Log::log(std::string("Error in calling the callbacks - \n") + e.what());
    } catch (...) {
        Log::log("Error in calling the callbacks - \nunknown error");
    }
}

void AMFBatchCaller::failureListener(const Value& obj, const std::string& msg, const std::vector<Value>& lost) {
    raiseFault(msg == "ERROR" ? obj : Value(msg));
    for (const auto& request : lost) {
        // A request whose batch has already been answered or failed is not found and is skipped.
        auto it = std::find_if(batches.begin(), batches.end(),
                               [&](const AMFBatch& b) { return b.request.sameReference(request); });
        if (it != batches.end()) failBatch(static_cast<std::size_t>(it - batches.begin()), reasonOf(msg));
    }
}

void AMFBatchCaller::failBatch(std::size_t index, const Value& reason) {
    // The batch is taken out before its calls are failed, so callbacks do not see it in the list.
    // index must be valid on entry.
    AMFBatch batch = std::move(batches[index]);
    batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(index));
    // Without this the connection would keep the request as unanswered and send it again after the
    // next transport notice.
    if (_connection) _connection->forget(nsTorvikAmfKey(), batch.request);
    for (const auto& call : batch.calls)
        callBack(call, reason, false);
}

void AMFBatchCaller::raiseFault(const Value& message) {
    Value data = Value::object();
    // message may be a text or an object; a reason made by reasonOf() ends up nested, with its
    // text at message.message.
    data.set("message", message);
    dispatch(std::make_shared<GameErrorEvent>(GameErrorEvent::TYPE_AMF_FAULT, data));
}

double AMFBatchCaller::clientTime() const {
    auto timer = getInjectedInstance<GameTimer>();
    // Without a timer the time is -1, the same value an unstarted client clock has.
    return timer ? timer->clientTime() : -1;
}

Value AMFBatchCaller::appParam(const std::string& key) const {
    auto params = getInjectedInstance<AppParams>();
    return params ? params->getParam(key) : Value();
}

std::string AMFBatchCaller::deviceHash() const {
    auto store = getInjectedInstance<LocalSavedData>();
    Value hash = store ? store->data().get(kKeyDeviceHash) : Value();
    // A missing hash becomes the text "null", so the device id then ends in "-null".
    return hash.isNullish() ? "null" : hash.toString();
}

}  // namespace core
