#pragma once

#include <string>
#include <string_view>

namespace platform::xml {

// The text with &, <, >, " and ' as entities, for values put into an HTML page.
std::string escapeHtml(std::string_view text);

}  // namespace platform::xml
