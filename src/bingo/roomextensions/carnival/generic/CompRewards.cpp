/*
 * Fills the rewards table's rows from a list of entries and draws the dark backing behind them.
 * The rows are found by numbered names in the art, and both the writing and the reading of a cell
 * build those names the same way.
 */
#include "bingo/roomextensions/carnival/generic/CompRewards.h"

#include "bingo/models/room/RoomModel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompRewards, "com.torvik.bingo.roomextensions.carnival.generic::CompRewards")

namespace bingo {

using platform::Value;

void CompRewards::initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) {
    if (!roomModel || !addArt(*roomModel, "compRewards", 6, 0)) return;
    setUpTextFields({"Rewards", "Daub", "Credits"}, {"288", "289", "10"});
    if (!_pending.isNullish()) setData(_pending);
}

void CompRewards::drawBgShape(core::nsViewSetter, double, double) {
    const double s = _scale;
    _bgShape = std::make_shared<platform::display::Shape>();
    auto& g = _bgShape->graphics();
    g.beginFill(0x000000, 0.4);
    g.drawRect(0, 0, 199 * s, 80 * s);
    // Each pair is a row's top and height before scaling. Rows lie 6 apart, as in 85 + 68 + 6 =
    // 159, and the two columns end at 73 + 126 = 199, the header's width.
    const double rows[ROWS][2] = {{85, 68}, {159, 68}, {233, 68}, {307, 82}};
    for (const auto& row : rows) {
        g.drawRect(0, row[0] * s, 62 * s, row[1] * s);
        g.drawRect(73 * s, row[0] * s, 126 * s, row[1] * s);
    }
    g.endFill();
    _bgShape->setX(x());
    _bgShape->setY(y());
}

void CompRewards::setData(const Value& rewards) {
    if (!_art) {
        _pending = rewards;
        return;
    }
    _pending = Value(nullptr);
    for (int n = 1; n <= ROWS; ++n) {
        // Rows count from 1 and entries from 0, so row 1 reads entry 0. A row past the end of the
        // list gets a null entry, which blanks its texts instead of leaving old ones.
        const Value entry = rewards.isArray() && static_cast<std::size_t>(n - 1) < rewards.length()
                                ? rewards.at(static_cast<std::size_t>(n - 1))
                                : Value(nullptr);
        const Value record = entry.get("reward");
        // Only the reward's first key counts, whatever its name: {"credits": 50} shows "50", and
        // an empty record shows nothing.
        const auto keys = record.isObject() ? record.keys() : std::vector<std::string>{};
        writeText(artChild("Daub_Rew_" + std::to_string(n)), entry.isObject() ? entry.get("daub").toString() : "");
        writeText(artChild("Credits_Rew_" + std::to_string(n)),
                  keys.empty() ? std::string() : std::to_string(record.get(keys.front()).toInt()));
    }
}

// The column is the name's prefix: "Daub_Rew_" with row 2 reads the "txt" field inside
// "Daub_Rew_2". A missing part gives an empty text.
std::string CompRewards::rowText(int row, const char* column) const {
    auto holder =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(artChild(column + std::to_string(row)));
    auto field =
        holder ? std::dynamic_pointer_cast<platform::display::TextField>(holder->getChildByName("txt")) : nullptr;
    return field ? field->text() : std::string();
}

}  // namespace bingo
