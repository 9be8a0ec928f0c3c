#pragma once

#include "bingo/vo/purcahse/PopupVOStorePack.h"

namespace bingo {

// A pack of a direct-buy sale, with the reward JSON text of the combo's contents.
class PopupVOSalesComboPack : public PopupVOStorePack {
public:
    explicit PopupVOSalesComboPack(const platform::Value& record)
        : PopupVOStorePack(record),
          comboData(textOf(record.get("combo_data"))) {}

    std::optional<std::string> comboData;
};

}  // namespace bingo
