#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

namespace bingo {

// "rae10": starts a new round with the cards bought; refused while a round is running.
class OfflineSFSIHBuyCard : public OfflineSFSIncomingHandlerBase {
public:
    using OfflineSFSIncomingHandlerBase::OfflineSFSIncomingHandlerBase;

protected:
    void process(const platform::Value& fields) override;
};

}  // namespace bingo
