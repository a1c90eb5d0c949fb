# One static library per layer folder, built from every source in that folder.
function(vostrani_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC project_options ${ARG_DEPS})
endfunction()

# One test executable per layer, its tests named "<layer>.<suite>.<test>" for ctest -R.
# OWN_MAIN: the test folder brings its own main() (for example to create an application object first).
function(vostrani_layer_tests layer)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${layer}_tests ${sources})
  set(gtest GTest::gtest_main)
  if(ARG_OWN_MAIN)
    set(gtest GTest::gtest)
  endif()
  target_link_libraries(${layer}_tests PRIVATE ${layer} ${ARG_DEPS} GTest::gmock ${gtest})
  # Test code mostly calls into the libraries; -O1 with line tables halves its share of the build.
  target_compile_options(${layer}_tests PRIVATE -O1 -g1)
  # Parameters are named in the tests; the printed value (for some, raw bytes with addresses) would
  # make a test's name change from build to build and lose ctest's record of its cost.
  gtest_discover_tests(${layer}_tests TEST_PREFIX "${layer}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  # The environment is set on the discovered tests from a file ctest reads after the discovery's:
  # passed through the discovery's PROPERTIES, a list keeps only its first variable.
  if(ARG_ENVIRONMENT)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${layer}_tests_environment.cmake")
    file(WRITE "${script}" "foreach(test IN LISTS ${layer}_tests_TESTS)\n"
      "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${ARG_ENVIRONMENT}\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
  endif()
endfunction()
