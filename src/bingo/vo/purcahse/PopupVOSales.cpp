#include "bingo/vo/purcahse/PopupVOSales.h"

namespace bingo {

PopupVOSales::PopupVOSales(platform::Value record) : core::PopupDataVO(std::move(record)) { pushToTextVectors(); }

void PopupVOSales::pushToTextVectors() {
    for (const auto& [name, key] : {std::pair{"txt1", "title"}, {"txt2", "desc_small"}, {"txt3", "desc_full"}}) {
        textInstanceNames.emplace_back(name);
        textKeys.emplace_back(key);
    }
}

std::string PopupVOSales::text(const char* key) const {
    platform::Value v = _data.get(key);
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace bingo
