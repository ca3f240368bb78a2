# skyrend_layer(<target> [FOLDERS <dir>...] [TREES <dir>...] [USES <target>...] [PRIVATE <library>...])
#
# Makes one layer of the program from the sources in FOLDERS (without their subfolders) and TREES
# (with them). A layer sees the files of its own folders and trees and those of the layers it USES
# and no others, so an include that points the wrong way does not compile. A folder's subfolders are
# hidden too: the game sees the platform's interfaces but none of the backends behind them.
function(skyrend_layer target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;TREES;USES;PRIVATE" ${ARGN})
    set(include_root ${PROJECT_BINARY_DIR}/layers/${target})
    # Links are made afresh, so that a header that has gone is gone here too. Removing follows no link.
    file(REMOVE_RECURSE ${include_root})
    file(MAKE_DIRECTORY ${include_root})
    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS ARG_TREES)
        string(REGEX REPLACE "^(src|tests)/" "" seen ${folder})
        if(folder IN_LIST ARG_TREES)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
            get_filename_component(parent ${include_root}/${seen} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${seen} SYMBOLIC)
        else()
            file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
            file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
            file(MAKE_DIRECTORY ${include_root}/${seen})
            foreach(file IN LISTS files)
                get_filename_component(name ${file} NAME)
                file(CREATE_LINK ${file} ${include_root}/${seen}/${name} SYMBOLIC)
            endforeach()
        endif()
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# skyrend_fence(<target> [SEES <header>...] [HIDES <header>...])
#
# Tests that the layer <target> finds each header that it SEES and none that it HIDES.
function(skyrend_fence target)
    cmake_parse_arguments(ARG "" "" "SEES;HIDES" ${ARGN})
    foreach(expect IN ITEMS seen hidden)
        set(headers ${ARG_SEES})
        if(expect STREQUAL "hidden")
            set(headers ${ARG_HIDES})
        endif()
        foreach(header IN LISTS headers)
            add_test(NAME Fence.${target}.${expect}.${header}
                COMMAND ${CMAKE_COMMAND} -D compiler=${CMAKE_CXX_COMPILER}
                    -D "roots=$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,|>"
                    -D layer=${target} -D header=${header} -D expect=${expect} -P ${PROJECT_SOURCE_DIR}/cmake/CheckFence.cmake)
        endforeach()
    endforeach()
endfunction()

# Everything that can be run, without the tests.
add_custom_target(programs)

# skyrend_program(<name> SOURCES <glob>... USES <target>...)
function(skyrend_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    if(NOT name MATCHES "-tests$")
        add_dependencies(programs ${name})
    endif()
endfunction()

# skyrend_tests(<name> SOURCES <glob>... USES <target>...)
function(skyrend_tests name)
    skyrend_program(${name} ${ARGN} GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
