#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/BaseService.h"
#include "core/ns/nsTorvikAmf.h"
#include "core/services/amf/AMFBatch.h"
#include "core/services/amf/AMFConnection.h"
#include "core/services/amf/AMFServerCall.h"

namespace core {

// Sends the queued remote calls in batches of at most 4, one batch at most every 2000 ms of the
// game clock, each as one "Process.action" call whose argument is the envelope {meta, requests},
// and hands each response of the reply to its call's callback. A batch that gets no reply in
// 30000 ms, that the back end refused whole or that the transport lost is failed call by call,
// reported and dropped; the calls after it are still sent.
class AMFBatchCaller : public BaseService, protected nsTorvikAmf::Open {
public:
    static constexpr unsigned STATUS_NOT_INITIALIZED = 0;
    static constexpr unsigned STATUS_CONNECTED = 1;
    static constexpr unsigned STATUS_IDE = 2;
    static constexpr unsigned STATUS_WAITING = 3;
    static constexpr unsigned STATUS_RETRYING = 4;
    static constexpr unsigned STATUS_STOPPED = 5;

    static constexpr double DELAY_FOR_BATCHES = 2000;
    static constexpr double MAX_RESPONSE_WAIT_TIME = 30000;
    static constexpr std::size_t MAX_CALLS_PER_BATCH = 4;
    static constexpr int MAX_RETRIES = 0;

    static constexpr const char* METHOD = "Process.action";

    void initialize(const std::string& gatewayUrl);
    void add(nsTorvikAmf, AMFServerCall call);
    void stop();
    // Sends every queued call now, in batches of at most MAX_CALLS_PER_BATCH, without the wait
    // between batches: the app is going where it may be ended.
    void flush();
    unsigned status() const { return _status; }
    void cleanUp() override;

    void timerListener(GameEvent& event) override;

    // The envelope's text for the log, with the session signature and the device hash masked.
    static std::string readable(const platform::Value& value);

private:
    void sendBatch(double now);
    platform::Value makeMeta(std::uint32_t batchId) const;
    void successListener(const platform::Value& res);
    void failureListener(const platform::Value& obj, const std::string& msg, const std::vector<platform::Value>& lost);
    // Fails every call of the batch with the reason and drops it.
    void failBatch(std::size_t index, const platform::Value& reason);
    void callBack(const AMFServerCall& call, const platform::Value& entry, bool success);
    void raiseFault(const platform::Value& message);

    double clientTime() const;
    platform::Value appParam(const std::string& key) const;
    std::string deviceHash() const;

    std::string GATE_WAY;
    std::unique_ptr<AMFConnection> _connection;
    std::deque<AMFServerCall> queue;
    std::vector<AMFServerCall> callsBuffer;
    std::vector<AMFBatch> batches;
    std::uint32_t transactionCounter = 0;
    double lastBatchSentTime = -1;
    bool sendBatchASAP = false;
    unsigned _status = STATUS_NOT_INITIALIZED;
};

}  // namespace core
