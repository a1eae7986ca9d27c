# Makes the game in the current folder, if FIDDLEBOX_GAMES chooses it: a library named after the folder, its scripted
# player and its tests. The arguments are further libraries that it needs.
#
# A tool that needs a game starts with: if(NOT TARGET <game>) return() endif()
function(fiddlebox_game)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    if(NOT FIDDLEBOX_GAMES STREQUAL "all" AND NOT name IN_LIST FIDDLEBOX_GAMES)
        return()
    endif()
    fiddlebox_library(${name} PUBLIC shell ${ARGN})
    set_property(GLOBAL APPEND PROPERTY FIDDLEBOX_BUILT_GAMES ${name})

    set(tests ${PROJECT_SOURCE_DIR}/tests)
    file(GLOB player CONFIGURE_DEPENDS ${tests}/players/${name}.cpp ${tests}/players/${name}/*.cpp)
    if(player)
        # An object library, since a player registers itself and nothing else refers to it.
        add_library(${name}_player OBJECT ${player})
        target_link_libraries(${name}_player PUBLIC ${name} harness)
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${tests}/${folder}_test.cpp ${tests}/${folder}/*.cpp)
    if(sources AND NOT FIDDLEBOX_FUZZ)
        fiddlebox_test_program(${name}_test "${sources}" harness)
        fiddlebox_link_games(${name}_test WITH_PLAYERS ONLY ${name})
    endif()
endfunction()

# Gives a program its app::installGames(): for every game that is built, or ONLY those named.
function(fiddlebox_link_games program)
    cmake_parse_arguments(PARSE_ARGV 1 arg WITH_PLAYERS "" ONLY)
    get_property(games GLOBAL PROPERTY FIDDLEBOX_BUILT_GAMES)
    if(arg_ONLY)
        set(games ${arg_ONLY})
    endif()

    set(declarations "")
    set(calls "")
    foreach(game IN LISTS games)
        string(APPEND declarations "namespace fb::${game} { void install(); }\n")
        string(APPEND calls "    fb::${game}::install();\n")
        target_link_libraries(${program} PRIVATE ${game})
        if(arg_WITH_PLAYERS AND TARGET ${game}_player)
            target_link_libraries(${program} PRIVATE ${game}_player)
        endif()
    endforeach()

    set(list ${CMAKE_CURRENT_BINARY_DIR}/${program}_games.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/games.cpp.in ${list} @ONLY)
    target_sources(${program} PRIVATE ${list})
endfunction()
