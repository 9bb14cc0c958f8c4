# One static library per layer of the environment. A layer's sources see its own folder
# whole, the public headers of the layers it depends on (of one of them, only those it names
# with SEES), and the platform's headers in win16/include; nothing else. The headers keep
# their "win16/<layer>/..." paths: each layer's folder is exposed under a root of its own in
# the build tree, its whole folder for its own sources and only its public headers for the
# layers above it.

set(ZELVAN_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layer_roots)
# The platform's interface: the only headers of win16/ that the program sees.
set(ZELVAN_API_INCLUDE ${PROJECT_SOURCE_DIR}/win16/include)

# zelvan_layer(NAME
#     FOLDER <folder under win16/>
#     [DEPENDS <layer>...]          layers below it whose public headers it sees and links
#     [PUBLIC_HEADERS <header>...]  headers (relative to FOLDER) the layers above may include
#     [EXCLUDE <regex>...]          sources of the folder that are not part of the library
#     [SEES <layer> <header>...])   of that layer (one of DEPENDS), these public headers alone
# defines the library win16_NAME and records the include roots its sources see in the
# global property ZELVAN_LAYER_<NAME>_ROOTS.
function(zelvan_layer name)
    cmake_parse_arguments(L "" "FOLDER" "DEPENDS;PUBLIC_HEADERS;EXCLUDE;SEES" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${L_FOLDER})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(pattern ${L_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    add_library(win16_${name} STATIC ${sources})
    zelvan_warnings(win16_${name})

    # The layer's own root: its whole folder.
    set(own ${ZELVAN_LAYER_ROOTS}/${name}/own)
    get_filename_component(own_parent ${own}/win16/${L_FOLDER} DIRECTORY)
    file(MAKE_DIRECTORY ${own_parent})
    file(CREATE_LINK ${folder} ${own}/win16/${L_FOLDER} SYMBOLIC)

    # The root the layers above see: the public headers alone.
    set(public ${ZELVAN_LAYER_ROOTS}/${name}/public)
    file(REMOVE_RECURSE ${public})
    file(MAKE_DIRECTORY ${public}/win16/${L_FOLDER})
    foreach(header ${L_PUBLIC_HEADERS})
        if(NOT EXISTS ${folder}/${header})
            message(FATAL_ERROR "layer ${name}: public header ${L_FOLDER}/${header} does not exist")
        endif()
        get_filename_component(header_dir ${public}/win16/${L_FOLDER}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${header_dir})
        file(CREATE_LINK ${folder}/${header} ${public}/win16/${L_FOLDER}/${header} SYMBOLIC)
    endforeach()

    target_include_directories(win16_${name} PRIVATE ${own} PUBLIC ${public})
    target_link_libraries(win16_${name} PUBLIC win16_api)
    set(roots ${own})
    # A narrowed view of one layer below: a root of its own holding only the headers named,
    # in place of that layer's public root. The layer is linked without its include paths.
    set(narrowed "")
    if(L_SEES)
        list(POP_FRONT L_SEES narrowed)
        get_property(narrowed_folder GLOBAL PROPERTY ZELVAN_LAYER_${narrowed}_FOLDER)
        get_property(narrowed_public GLOBAL PROPERTY ZELVAN_LAYER_${narrowed}_PUBLIC)
        set(view ${ZELVAN_LAYER_ROOTS}/${name}/sees_${narrowed})
        file(REMOVE_RECURSE ${view})
        foreach(header ${L_SEES})
            set(target ${narrowed_public}/win16/${narrowed_folder}/${header})
            if(NOT EXISTS ${target})
                message(FATAL_ERROR "layer ${name}: ${narrowed_folder}/${header} is no public header of ${narrowed}")
            endif()
            get_filename_component(header_dir ${view}/win16/${narrowed_folder}/${header} DIRECTORY)
            file(MAKE_DIRECTORY ${header_dir})
            file(CREATE_LINK ${target} ${view}/win16/${narrowed_folder}/${header} SYMBOLIC)
        endforeach()
    endif()
    foreach(dependency ${L_DEPENDS})
        get_property(below GLOBAL PROPERTY ZELVAN_LAYER_${dependency}_PUBLIC_ROOTS)
        if(dependency STREQUAL narrowed)
            list(FIND below ${narrowed_public} at)
            list(REMOVE_AT below ${at})
            list(INSERT below ${at} ${view})
            target_link_libraries(win16_${name} PUBLIC $<LINK_ONLY:win16_${dependency}>)
            target_include_directories(win16_${name} PRIVATE ${below})
        else()
            target_link_libraries(win16_${name} PUBLIC win16_${dependency})
        endif()
        list(APPEND roots ${below})
    endforeach()
    list(APPEND roots ${public})
    list(REMOVE_DUPLICATES roots)
    set(public_roots ${roots})
    list(REMOVE_ITEM public_roots ${own})
    set_property(GLOBAL PROPERTY ZELVAN_LAYER_${name}_PUBLIC_ROOTS ${public_roots})
    set_property(GLOBAL PROPERTY ZELVAN_LAYER_${name}_FOLDER ${L_FOLDER})
    set_property(GLOBAL PROPERTY ZELVAN_LAYER_${name}_PUBLIC ${public})
    set_property(GLOBAL PROPERTY ZELVAN_LAYER_${name}_ROOTS ${roots} ${ZELVAN_API_INCLUDE})
    set_property(GLOBAL APPEND PROPERTY ZELVAN_LAYERS ${name})
endfunction()
