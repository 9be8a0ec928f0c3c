/*
 * Formats a node as text, taking the direction's name from the search's table and printing a
 * direction beyond that table as its number.
 */
#include "rules/special/SplRoomGenAStarNode.h"

#include "rules/special/SplRoomGenAStar.h"

namespace bingo {

std::string SplRoomGenAStarNode::toString() const {
    const auto& names = SplRoomGenAStar::DIR_NAMES;
    const std::string dir = _direction < names.size() ? names[_direction] : std::to_string(_direction);
    return "[Node (" + std::to_string(_x) + ", " + std::to_string(_y) + ") - " + dir + " - " + std::to_string(_weight) +
           "]";
}

}  // namespace bingo
