/*
 * Draws the number chart and a hidden marker for each number, then reveals markers as numbers are
 * selected. init() places the art and the marker layer and sends GENERATE_CELLS; the listener
 * answers with generateCells(), which fills _columns and _cells in step. select() looks a number
 * up in _columns and uses the same indices in _cells.
 */
#include "bingo/view/room/gamescreen/NumberChartView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::NumberChartView, "com.torvik.bingo.view.room.gamescreen::NumberChartView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// The column colours: B, I, N, G, O.
constexpr std::uint32_t kColumnColours[] = {0x2D8CFF, 0xFF4D4D, 0xC9CED6, 0x3CC13B, 0xFFA31A};

// Accepts a number, or a string that parses to a finite value of at least 0. Anything else gives
// no colour, and discColor() then falls back to the column colours.
std::optional<std::uint32_t> colourOf(const Value& value) {
    if (value.isNumber()) return static_cast<std::uint32_t>(value.toNumber());
    if (!value.isString()) return std::nullopt;
    const double parsed = Value::stringToNumber(value.toString());
    if (!std::isfinite(parsed) || parsed < 0) return std::nullopt;
    return static_cast<std::uint32_t>(parsed);
}

}  // namespace

void NumberChartView::init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool,
                           const std::shared_ptr<RoomModel>& room) {
    if (room) {
        _roomColor = colourOf(room->config().get("numberChartColor"));
        // Art loaded for the room takes precedence, and the pool's art is used only when there is
        // none.
        _chart = room->getLoadedAsset(AssetsKeys::GAME_NUMBER_CHART);
    }
    if (!_chart) _chart = createArt(pool, AssetsKeys::GAME_NUMBER_CHART);
    if (_chart) addChild(_chart);
    _markers = std::make_shared<core::FlashSprite>();
    _markers->setEnabled(false);
    // Added after the chart so that the markers are drawn on top of it.
    addChild(_markers);
    const unsigned key = room ? static_cast<unsigned>(room->getLayoutPosKeys(UILayoutKeys::GAME_NUMBER_CHART))
                              : UILayoutKeys::GAME_NUMBER_CHART;
    // Six values are needed: the chart's x and y, the offset of the first cell from it, and the
    // cell's width and height. A missing or shorter row leaves the defaults in place.
    if (auto row = UILayout::getValues(key); row && row->size() >= 6) _positions = *row;
    if (_chart) {
        _chart->setX(_positions[0]);
        _chart->setY(_positions[1]);
    }
    // Comes last because generateCells() needs the marker layer and the final positions.
    dispatchEvent(std::make_shared<core::GameEvent>(GENERATE_CELLS));
}

std::uint32_t NumberChartView::discColor(std::size_t column) const {
    // The column colours repeat after the fifth, so a column with index 5 gets the colour of index
    // 0.
    return _roomColor.value_or(kColumnColours[column % std::size(kColumnColours)]);
}

std::shared_ptr<core::FlashSprite> NumberChartView::makeMarker(int number, std::size_t column) const {
    const double w = _positions[4], h = _positions[5];
    // The smaller side sets the size, so the disc fits the cell. For the default 33.7 by 29.7 cell
    // the radius is about 13.37, the centre is (16, 14) and the figures are 17.82 high.
    const double r = 0.45 * std::min(w, h);
    auto marker = std::make_shared<core::FlashSprite>();
    auto& g = marker->graphics();
    g.lineStyle(0.12 * r, 0xFFFFFF);
    g.beginFill(discColor(column));
    g.drawCircle(std::floor(w / 2), std::floor(h / 2), r);
    g.endFill();
    auto text = std::make_shared<TextField>();
    TextFormat format("Arial", 0.6 * std::min(w, h), 0xFFFFFF, true);
    format.align = TextFormatAlign::Center;
    text->setDefaultTextFormat(format);
    text->setSelectable(false);
    text->setWidth(w);
    text->setHeight(h);
    text->setY(0.05 * h + (h - 0.6 * std::min(w, h) * 1.3) / 2);
    text->setText(std::to_string(number));
    // White figures stay readable on the light columns (silver, orange).
    text->setFilters({std::make_shared<GlowFilter>(0x3A2A4D, 0.9, 2, 2, 4)});
    marker->addChild(text);
    // Stays hidden until select() finds its number.
    marker->setVisible(false);
    return marker;
}

// Replaces the old markers with new hidden ones, so numbers selected before are no longer marked.
// Before init() there is no marker layer and the call is ignored.
void NumberChartView::generateCells(const std::vector<std::vector<int>>& columns) {
    if (!_markers) return;
    _markers->removeChildren();
    _columns = columns;
    _cells.assign(columns.size(), {});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (std::size_t j = 0; j < columns[i].size(); ++j) {
            auto marker = makeMarker(columns[i][j], i);
            // The marker layer stays at the view's origin, so the chart's own position is added
            // in. By default, column 1 and row 2 give x = 5 + 7 + 33.7 = 45.7 and y = 12 + 28 +
            // 59.4 = 99.4.
            marker->setX(_positions[0] + _positions[2] + static_cast<double>(i) * _positions[4]);
            marker->setY(_positions[1] + _positions[3] + static_cast<double>(j) * _positions[5]);
            _markers->addChild(marker);
            _cells[i].push_back(marker);
        }
    }
}

// Skips columns whose first number is above the one sought, which relies on the first number being
// the column's smallest. With columns starting at 1, 16, 31, 46 and 61, a search for 20 reads only
// the first two. The search doesn't stop at a match, so a duplicate resolves to the lowest column
// and the last matching row in it.
std::optional<std::pair<std::size_t, std::size_t>> NumberChartView::getCellIndices(int number) const {
    std::optional<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = _columns.size(); i-- > 0;) {
        const auto& column = _columns[i];
        if (column.empty() || column.front() > number) continue;
        for (std::size_t j = 0; j < column.size(); ++j)
            if (column[j] == number) found = std::pair{i, j};
    }
    return found;
}

void NumberChartView::select(int number) {
    // A number that isn't on the chart is ignored.
    if (auto at = getCellIndices(number)) _cells[at->first][at->second]->setVisible(true);
}

std::shared_ptr<core::FlashSprite> NumberChartView::marker(std::size_t column, std::size_t row) const {
    return column < _cells.size() && row < _cells[column].size() ? _cells[column][row] : nullptr;
}

}  // namespace bingo
