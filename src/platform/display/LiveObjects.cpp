/*
 * Registers display objects under rising serials, which keeps the array sorted and lets at() use a
 * binary search. Removal blanks the entry, logs its serial in a bounded list for departedSince(),
 * and compacts the array once holes pass half of it.
 */
#include "platform/display/LiveObjects.h"

#include <algorithm>
#include <cstddef>

namespace platform::display {

namespace {

// Counts the holes now in the array and returns to zero on compaction, while `gone` keeps rising.
std::size_t removed = 0;
std::uint64_t last = 0, gone = 0;
constexpr std::size_t GONE_LISTED = 8192;

// The serials of the latest objects gone, the last of all `gone`; never destroyed, as the entries
// are.
std::vector<std::uint64_t>& goneSerials() {
    static auto* serials = new std::vector<std::uint64_t>;
    return *serials;
}

}  // namespace

std::vector<LiveObjects::Entry>& LiveObjects::entries() {
    // Never destroyed: objects held by other statics may go after it at exit.
    static auto* list = new std::vector<Entry>;
    return *list;
}

std::uint64_t LiveObjects::add(DisplayObject* object) {
    // The first serial is 1, so 0 can stand for no object.
    entries().push_back({++last, object});
    return last;
}

std::vector<LiveObjects::Entry>::iterator LiveObjects::at(std::uint64_t serial) {
    auto& list = entries();
    auto it = std::lower_bound(list.begin(), list.end(), serial,
                               [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    return it != list.end() && it->serial == serial ? it : list.end();
}

void LiveObjects::markFramed(std::uint64_t serial) {
    if (auto it = at(serial); it != entries().end()) it->framed = true;
}

void LiveObjects::remove(std::uint64_t serial) {
    auto& list = entries();
    auto it = at(serial);
    // A repeated removal stops here, so neither count goes up twice.
    if (it == list.end() || !it->object) return;
    it->object = nullptr;
    ++gone;
    auto& serials = goneSerials();
    // Dropping half at once makes this shift rare: at 8192 entries the oldest 4096 go.
    if (serials.size() == GONE_LISTED) serials.erase(serials.begin(), serials.begin() + GONE_LISTED / 2);
    serials.push_back(serial);
    // With ten entries the sixth hole triggers compaction. Erasing keeps the order that the binary
    // search needs.
    if (++removed > list.size() / 2) {
        std::erase_if(list, [](const Entry& e) { return !e.object; });
        removed = 0;
    }
}

DisplayObject* LiveObjects::find(std::uint64_t serial) {
    auto it = at(serial);
    return it != entries().end() ? it->object : nullptr;
}

std::uint64_t LiveObjects::lastSerial() {
    return last;
}

std::uint64_t LiveObjects::departures() {
    return gone;
}

bool LiveObjects::departedSince(std::uint64_t seen, std::vector<std::uint64_t>& out) {
    out.clear();
    const auto& serials = goneSerials();
    // The count of departures before the first one listed. With gone 8193 and 4097 serials listed
    // it is 4096, so seen 4096 gets them all, 4095 gets false, and 8193 gets true with an empty
    // list.
    const std::uint64_t listedFrom = gone - serials.size();
    if (seen < listedFrom || seen > gone) return false;
    out.assign(serials.begin() + static_cast<std::ptrdiff_t>(seen - listedFrom), serials.end());
    return true;
}

std::size_t LiveObjects::size() {
    return entries().size() - removed;
}

}  // namespace platform::display
