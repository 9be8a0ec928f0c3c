# Target helpers: each globs its folders, so a package adds files without touching CMake.

# The project's own libraries are linked whole-archive: classes register themselves by name from
# static objects in their own files, which a plain static link would drop when nothing refers to them.
function(bingo_link_dep out dep)
  if(dep MATCHES "^bingo_")
    set(${out} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>" PARENT_SCOPE)
  else()
    set(${out} ${dep} PARENT_SCOPE)
  endif()
endfunction()

# A library sees only its own folders and those of the libraries it links: its include root is a
# folder of the build tree holding links to its own source folders alone ("platform/value" links
# to src/platform/value), handed on to the libraries above it. An include of an upper layer's
# header finds no file and fails to build.
function(bingo_link_deps out)
  set(link "")
  foreach(dep ${ARGN})
    bingo_link_dep(one ${dep})
    list(APPEND link ${one})
  endforeach()
  set(${out} ${link} PARENT_SCOPE)
endfunction()

function(bingo_include_root name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  foreach(folder ${ARGN})
    string(REGEX REPLACE "^src/" "" path ${folder})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${path})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  set(bingo_root ${root} PARENT_SCOPE)
endfunction()

# Under CMAKE_UNITY_BUILD (the presets that build from scratch: tests, release, the checkers) a
# target's sources are compiled in batches of files of one folder: the headers a folder's files
# share are parsed once a batch, and names a file keeps to itself (an unnamed namespace) meet only
# those of its neighbours, which belong to the same feature.
set(BINGO_UNITY_BATCH 8)
function(bingo_unity_groups target)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(folder "")
  set(count 0)
  set(batch 0)
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${dir})
    if(NOT dir STREQUAL folder OR count EQUAL BINGO_UNITY_BATCH)
      if(NOT dir STREQUAL folder)
        set(batch 0)
      else()
        math(EXPR batch "${batch} + 1")
      endif()
      set(folder ${dir})
      set(count 0)
    endif()
    math(EXPR count "${count} + 1")
    string(MAKE_C_IDENTIFIER "${dir}_${batch}" group)
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# bingo_library(name FOLDERS folder... [DEPS lib...] [EXCLUDE file...])
# FOLDERS are relative to the source root; DEPS are the project libraries below and the
# third-party targets the folders' own code uses.
function(bingo_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;EXCLUDE" ${ARGN})
  bingo_link_deps(link ${ARG_DEPS})
  set(sources "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  bingo_include_root(${name} ${ARG_FOLDERS})
  if(sources)
    add_library(${name} STATIC ${sources})
    bingo_unity_groups(${name})
    target_include_directories(${name} PUBLIC ${bingo_root})
    target_link_libraries(${name} PUBLIC ${link})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${bingo_root})
    target_link_libraries(${name} INTERFACE ${link})
  endif()
endfunction()

function(bingo_executable name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_executable(${name} ${sources})
    bingo_link_deps(link ${ARGN})
    target_link_libraries(${name} PRIVATE ${link})
  endif()
endfunction()

# BINGO_SOURCE_DIR and BINGO_BINARY_DIR for a test or bench program: read from one generated
# file of the build tree (tests/support/SourcePaths.h), so that no other object carries the
# clone's folders and a fresh clone's build finds them in the compiler cache.
function(bingo_source_paths target)
  set(file ${CMAKE_BINARY_DIR}/SourcePaths.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT [[
const char* bingoSourceDir() { return "@CMAKE_SOURCE_DIR@"; }
const char* bingoBinaryDir() { return "@CMAKE_BINARY_DIR@"; }
]] @ONLY)
  target_sources(${target} PRIVATE ${file})
  target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/SourcePaths.h)
endfunction()

# One test program per top folder; shared test helpers live in tests/support.
function(bingo_tests name dir dep)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  if(sources)
    add_executable(${name} ${sources} ${support})
    bingo_unity_groups(${name})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    bingo_link_deps(link ${dep})
    target_link_libraries(${name} PRIVATE ${link} ${ARGN} PkgConfig::HTTPLIB GTest::gtest GTest::gmock GTest::gtest_main)
    bingo_source_paths(${name})
    # Labelled with the program, so that a preset can run the suites of some programs only.
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
  endif()
endfunction()

# Each bench/*.cpp is its own benchmark program.
function(bingo_benchmarks prefix dep)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(src ${sources})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(${prefix}_${stem} ${src})
    bingo_link_deps(link ${dep})
    target_link_libraries(${prefix}_${stem} PRIVATE ${link} PkgConfig::HTTPLIB benchmark::benchmark)
    # The benches drive the code through the test stand-ins (tests/support).
    target_include_directories(${prefix}_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    bingo_source_paths(${prefix}_${stem})
  endforeach()
endfunction()

# Each fuzz/*.cpp is its own libFuzzer program, linked with the project library its first line
# names ("// Fuzzes: <library>"), or with dep when it names none: a program builds only the layers
# its code reaches.
function(bingo_fuzzers prefix dep)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(src ${sources})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(${prefix}_${stem} ${src})
    # The header-only test hosts and documents stand in for the app around the code under test.
    target_include_directories(${prefix}_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    file(STRINGS ${src} named LIMIT_COUNT 1 REGEX "^// Fuzzes: ")
    if(named)
      string(REGEX REPLACE "^// Fuzzes: *" "" named "${named}")
      bingo_link_deps(link ${named})
    else()
      bingo_link_deps(link ${dep})
    endif()
    target_link_libraries(${prefix}_${stem} PRIVATE ${link})
    target_link_options(${prefix}_${stem} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()

# A layer check: building the file must fail because it includes a header of an upper layer.
# The test passes when the compiler reports that header missing.
function(bingo_layer_check name file lib header)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/${file})
  target_link_libraries(${name} PRIVATE ${lib})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  string(REPLACE "." "\\." pattern ${header})
  # Two builds in one tree at once would trip over each other.
  set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}: No such file" LABELS layers
                       RESOURCE_LOCK build_tree)
endfunction()
