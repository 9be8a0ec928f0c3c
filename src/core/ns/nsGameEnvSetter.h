#pragma once

namespace core {

// Access key for writing the environment: code that writes passes one, as code that writes in
// the original opened the namespace, so every writer is visible where it writes.
struct nsGameEnvSetter {};

}  // namespace core
