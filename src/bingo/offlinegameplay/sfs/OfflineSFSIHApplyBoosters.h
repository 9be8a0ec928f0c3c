#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

namespace bingo {

// "rae14": places the booster the round holds on every card.
class OfflineSFSIHApplyBoosters : public OfflineSFSIncomingHandlerBase {
public:
    using OfflineSFSIncomingHandlerBase::OfflineSFSIncomingHandlerBase;

protected:
    void process(const platform::Value& fields) override;
};

}  // namespace bingo
