#pragma once

#include <string>

#include "bingo/roomextensions/carnival/generic/CompView.h"
#include "platform/value/Value.h"

namespace bingo {

// The carnival screen's rewards table: the price's four daub thresholds and their credits.
class CompRewards : public CompView {
public:
    static constexpr int ROWS = 4;

    void initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) override;
    void drawBgShape(core::nsViewSetter key, double width, double height) override;
    // Rows 1 to 4 from the first four entries of {"daub", "reward"}.
    void setData(const platform::Value& rewards);
    std::string rowText(int row, const char* column) const;

private:
    platform::Value _pending = platform::Value(nullptr);
};

}  // namespace bingo
