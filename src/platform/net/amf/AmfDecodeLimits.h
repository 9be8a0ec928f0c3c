#pragma once

#include <cstddef>

#include "platform/net/amf/AmfDecodeError.h"

namespace platform::net {

// Bounds one decode: how deep containers nest and how much a decode may build, so that
// references repeated many times cannot blow a small packet up into a huge value.
class AmfDecodeLimits {
public:
    static constexpr int kMaxDepth = 128;
    static constexpr std::size_t kBaseBudget = 1u << 20;
    static constexpr std::size_t kBudgetPerInputByte = 64;

    explicit AmfDecodeLimits(std::size_t inputSize) : budget_(kBaseBudget + inputSize * kBudgetPerInputByte) {}

    void charge(std::size_t units) {
        if (units > budget_) throw AmfDecodeError("decoded value too large");
        budget_ -= units;
    }
    void enter() {
        if (++depth_ > kMaxDepth) throw AmfDecodeError("nesting too deep");
    }
    void leave() { --depth_; }

private:
    std::size_t budget_;
    int depth_ = 0;
};

// Holds one level of nesting for the lifetime of a scope.
class AmfDepthGuard {
public:
    explicit AmfDepthGuard(AmfDecodeLimits& limits) : limits_(limits) { limits_.enter(); }
    ~AmfDepthGuard() { limits_.leave(); }
    AmfDepthGuard(const AmfDepthGuard&) = delete;
    AmfDepthGuard& operator=(const AmfDepthGuard&) = delete;

private:
    AmfDecodeLimits& limits_;
};

}  // namespace platform::net
