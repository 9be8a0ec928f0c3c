/*
 * Builds the 1x table through UILayoutPC, then scales it in place.
 */
#include "bingo/root/UILayoutDevices.h"

#include "bingo/core/layout/UILayoutKeys.h"

namespace bingo {

void UILayoutDevices::init() {
    UILayoutPC::init();
    for (Row& row : values)
        if (row)
            for (double& v : *row)
                v *= 2;
    // Replaced after the doubling, so these numbers stay exactly as written.
    values[UILayoutKeys::LOBBY_MENU_GPU] = std::make_shared<std::vector<double>>(
        std::vector<double>{1024, 730, -330, -260, 0, 1, 1, 400, 0.7, 0.7, 600, 0.4, 0.3, 700, 0.3, 0});
}

}  // namespace bingo
