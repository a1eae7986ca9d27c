# Adds every folder that matches one of the patterns and has a CMakeLists.txt.
function(fiddlebox_add_folders)
    foreach(pattern IN LISTS ARGN)
        file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# A library of every source below the current folder. The arguments are those of target_link_libraries.
function(fiddlebox_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# A test program of the given sources, linked with the libraries that follow.
function(fiddlebox_test_program name sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    add_dependencies(${name} content)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# The same, of every source below the current folder.
function(fiddlebox_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    fiddlebox_test_program(${name} "${sources}" ${ARGN})
endfunction()
