#pragma once

#include <set>
#include <string>

#include "core/mvc/BaseCommand.h"
#include "core/ns/nsGameEnvSetter.h"

namespace platform {
class Value;
}

namespace core {

// Publishes the locale's fonts as the environment's "FONT_<KEY>" names and loads each font
// library the settings name once; ends when every font is done.
class CmdCoreRegisterFonts : public BaseCommand, protected nsGameEnvSetter::Open {
public:
    void execute() override;

private:
    void fontLoaded(const platform::Value& library, const platform::Value& asset);
    void fontDone();

    int _expected = 0;
    std::set<std::string> _requested;
    std::string _localLibraryPath;
};

}  // namespace core
