# One static library per layer of the environment. A layer's sources see its own folder
# whole, the public headers of the layers it depends on, and the platform's headers in
# win16/include; nothing else. The headers keep their "win16/<layer>/..." paths: each
# layer's folder is exposed under a root of its own in the build tree, its whole folder for
# its own sources and only its public headers for the layers above it.

set(ZELVAN_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layer_roots)
# The platform's interface: the only headers of win16/ that the program sees.
set(ZELVAN_API_INCLUDE ${PROJECT_SOURCE_DIR}/win16/include)

# zelvan_layer(NAME
#     FOLDER <folder under win16/>
#     [DEPENDS <layer>...]          layers below it whose public headers it sees and links
#     [PUBLIC_HEADERS <header>...]  headers (relative to FOLDER) the layers above may include
#     [EXCLUDE <regex>...])         sources of the folder that are not part of the library
# defines the library win16_NAME and records the include roots its sources see in the
# global property ZELVAN_LAYER_<NAME>_ROOTS.
function(zelvan_layer name)
    cmake_parse_arguments(L "" "FOLDER" "DEPENDS;PUBLIC_HEADERS;EXCLUDE" ${ARGN})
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
    foreach(dependency ${L_DEPENDS})
        target_link_libraries(win16_${name} PUBLIC win16_${dependency})
        get_property(below GLOBAL PROPERTY ZELVAN_LAYER_${dependency}_PUBLIC_ROOTS)
        list(APPEND roots ${below})
    endforeach()
    list(APPEND roots ${public})
    list(REMOVE_DUPLICATES roots)
    set(public_roots ${roots})
    list(REMOVE_ITEM public_roots ${own})
    set_property(GLOBAL PROPERTY ZELVAN_LAYER_${name}_PUBLIC_ROOTS ${public_roots})
    set_property(GLOBAL PROPERTY ZELVAN_LAYER_${name}_ROOTS ${roots} ${ZELVAN_API_INCLUDE})
    set_property(GLOBAL APPEND PROPERTY ZELVAN_LAYERS ${name})
endfunction()
