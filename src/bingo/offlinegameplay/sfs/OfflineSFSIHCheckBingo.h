#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

namespace bingo {

// "rae12": judges a bingo claim on one card by the room's rule and answers "rae12"; a valid
// bingo is also announced as "rae23".
class OfflineSFSIHCheckBingo : public OfflineSFSIncomingHandlerBase {
public:
    using OfflineSFSIncomingHandlerBase::OfflineSFSIncomingHandlerBase;

protected:
    void process(const platform::Value& fields) override;
    bool needsCard() const override { return true; }
    virtual bool isInstantBingoRequest() const { return false; }

private:
    bool hasInstantBingo() const;
    bool hasPatternBingo();
};

}  // namespace bingo
