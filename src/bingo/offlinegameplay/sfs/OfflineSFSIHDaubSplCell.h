#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

namespace bingo {

// "rae28": the cells a special action marked ("jsdbdPos") recorded as marks; no reply.
class OfflineSFSIHDaubSplCell : public OfflineSFSIncomingHandlerBase {
public:
    using OfflineSFSIncomingHandlerBase::OfflineSFSIncomingHandlerBase;

protected:
    void process(const platform::Value& fields) override;
    bool needsCard() const override { return true; }
};

}  // namespace bingo
