# The three kinds of target. Each takes every source file below its folder.

function(lanehop_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# lanehop_library(NAME FOLDER DEPENDENCIES...): everything in the folder but a main.cpp.
function(lanehop_library name folder)
    lanehop_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# lanehop_program(NAME MAIN_FILE DEPENDENCIES...): a program comes with the sounds, unless it makes them.
function(lanehop_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(NOT name STREQUAL lanehop-synth)
        add_dependencies(${name} sounds)
    endif()
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# lanehop_tests(NAME FOLDER DEPENDENCIES...): ctest runs each case in a process of its own, and then all of them in one,
# shuffled.
function(lanehop_tests name folder)
    lanehop_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} test_support GTest::gmock_main)
    target_precompile_headers(${name}_tests REUSE_FROM test_support)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_dependencies(${name}_tests sounds)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    # And all its cases in one process, in an order of their own at each run: what one case leaves behind must not
    # reach the next. The seed of a failing order is in the output.
    add_test(NAME ${name}.InAnyOrder COMMAND ${name}_tests --gtest_shuffle --gtest_brief=1)
endfunction()
