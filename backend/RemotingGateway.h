#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/PlayerStore.h"
#include "backend/SessionSigner.h"
#include "platform/value/Value.h"

namespace backend {

// The AMF remoting gateway. "Process.action" takes one envelope {meta, requests}; a batch whose
// "user_sig" does not belong to its "user_id" is refused whole. Otherwise the reply carries the
// batch's "comm_sig" back and one response per request, in order.
class RemotingGateway {
public:
    using Clock = std::function<std::int64_t()>;

    RemotingGateway(PlayerStore& players, const SessionSigner& signer, Clock serverTimeSeconds)
        : players_(players),
          signer_(signer),
          serverTime_(std::move(serverTimeSeconds)) {}

    // The reply packet, or nullopt (with the reason) for a body that is not a remoting packet.
    std::optional<std::vector<std::uint8_t>> handle(std::span<const std::uint8_t> body, std::string* error = nullptr);

    // The reply object for one envelope.
    platform::Value process(const platform::Value& envelope);

private:
    platform::Value answer(const platform::Value& request, std::int64_t userId);

    PlayerStore& players_;
    const SessionSigner& signer_;
    Clock serverTime_;
};

}  // namespace backend
