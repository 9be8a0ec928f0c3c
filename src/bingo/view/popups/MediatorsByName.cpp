/*
 * Turns rows of class names into view and mediator pairs through the class registry, keeping the
 * order of the rows.
 */
#include "bingo/view/popups/MediatorsByName.h"

#include <string>

#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistry.h"

namespace bingo {

void MediatorsByName::append(core::ViewMediatorPairs& list, const std::vector<Row>& rows) {
    auto& registry = platform::mvc::ClassRegistry::instance();
    for (const Row& row : rows) {
        auto view = registry.find(row.view);
        auto mediator = registry.find(row.mediator);
        // One missing class is enough to skip the row, though the log line names just the view.
        if (!view || !mediator) {
            core::Log::log(std::string("[MediatorsList] - not in this build, skipped: ") + row.view);
            continue;
        }
        list.push_back({view, mediator});
    }
}

}  // namespace bingo
