#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

namespace bingo {

// "rae27": a collected free cell recorded as a mark; no reply.
class OfflineSFSIHDaubFreeCell : public OfflineSFSIncomingHandlerBase {
public:
    using OfflineSFSIncomingHandlerBase::OfflineSFSIncomingHandlerBase;

protected:
    void process(const platform::Value& fields) override;
    bool needsCard() const override { return true; }
};

}  // namespace bingo
