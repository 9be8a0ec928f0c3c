#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

namespace bingo {

// "rae11": a daub of a called (or draw-five, or wild) number: experience, meter and cell rewards.
class OfflineSFSIHDaubCell : public OfflineSFSIncomingHandlerBase {
public:
    using OfflineSFSIncomingHandlerBase::OfflineSFSIncomingHandlerBase;

protected:
    void process(const platform::Value& fields) override;
    bool needsCard() const override { return true; }
};

}  // namespace bingo
