# vorta_headers(TARGET FOLDER_OR_HEADER...): the headers a library offers, included as "folder/Name.h".
#
# Each library sees, and offers to what links it, only its own headers and those of the libraries it links:
# a folder of links under the build tree stands for src/ for that library alone. A folder argument
# (platform/db) takes the folder's own headers, not those of its subfolders; a header argument
# (common/Terminal.h) takes that one file.
function(vorta_headers target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    foreach(item ${ARGN})
        if(item MATCHES "\\.h$")
            set(headers ${PROJECT_SOURCE_DIR}/src/${item})
            get_filename_component(folder ${item} DIRECTORY)
        else()
            file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${item}/*.h)
            set(folder ${item})
        endif()
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(header ${headers})
            get_filename_component(name ${header} NAME)
            file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
