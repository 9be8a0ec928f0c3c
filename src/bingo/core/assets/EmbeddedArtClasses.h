#pragma once

namespace bingo {

// Puts every piece of the compiled-in art into the class registry under
// "com.torvik.bingo.core.assets::" + its name, where the layout's asset keys look it up; making
// one of those classes makes the piece. Safe to call more than once.
class EmbeddedArtClasses {
public:
    EmbeddedArtClasses() = delete;

    static void registerAll();
};

}  // namespace bingo
