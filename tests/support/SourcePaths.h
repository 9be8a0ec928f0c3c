#pragma once

// The source and build folders of the tree the test programs were built in. Their text lives in
// one generated file of the build tree (cmake/BingoTargets.cmake), not on every compile line, so
// that the other objects come out the same in any clone and are found in the compiler cache.
const char* bingoSourceDir();
const char* bingoBinaryDir();

#define BINGO_SOURCE_DIR (bingoSourceDir())
#define BINGO_BINARY_DIR (bingoBinaryDir())
