# Under AddressSanitizer the baker and the tests run through a launcher that tells the leak
# checker's own crash from a fault of ours.
if(CMAKE_CXX_FLAGS MATCHES "fsanitize=[a-z,]*address")
  set(ORLO_LAUNCHER ${PROJECT_SOURCE_DIR}/tests/support/leak_checked.sh)
endif()

# A library, orlo_<name>, of every source in this folder and below. The other arguments are the
# modules that it may include.
function(orlo_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM ARGN PREPEND orlo_)
  add_library(orlo_${name} STATIC ${sources})
  target_link_libraries(orlo_${name} PUBLIC ${ARGN})
endfunction()

# Adds each folder that matches a pattern and has a CMakeLists.txt.
function(orlo_add_folders pattern)
  file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A target that bakes a folder of sources into the build folder of the target's name. It always
# runs: the baker knows best what has changed. In a sanitized build the baker is sanitized too, and
# passes over what the system libraries keep until exit, as the tests do.
function(orlo_bake name sources)
  add_custom_target(bake-${name} ALL
    COMMAND ${CMAKE_COMMAND} -E env
            LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/library_leaks.txt:print_suppressions=0
            ${ORLO_LAUNCHER} $<TARGET_FILE:orlo-bake> ${CMAKE_CURRENT_SOURCE_DIR}/${sources} ${PROJECT_BINARY_DIR}/${name}
    COMMENT "Baking ${name}")
endfunction()

# A test program, test-<name>, of every source in a folder of tests/. The other arguments are the
# modules that it links.
function(orlo_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  get_filename_component(name ${folder} NAME)
  list(TRANSFORM ARGN PREPEND orlo_)
  add_executable(test-${name} ${sources})
  target_link_libraries(test-${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  add_dependencies(test-${name} bake-content bake-test-content)
  if(ORLO_LAUNCHER)
    set_target_properties(test-${name} PROPERTIES CROSSCOMPILING_EMULATOR ${ORLO_LAUNCHER})
  endif()
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
