#pragma once

#include <string>

#include "bingo/roomextensions/carnival/generic/CompView.h"
#include "platform/value/Value.h"

namespace bingo {

// The carnival screen's daub counter: plain daubs made of those allowed.
class CompDaubsCounter : public CompView {
public:
    void initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) override;
    void updateDaubsCounter(int daubs, int max);
    std::string text() const;
};

}  // namespace bingo
