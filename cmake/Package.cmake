# Installation (cmake --install) and the Debian package (cpack -G DEB; scripts/package.sh): the programs of
# host/ and tools/ in bin/, every shared library of src/ (the module among them) in lib/vorta-conferencia,
# the suite database's scripts in share/vorta-conferencia/db. Tests and benchmarks are not installed.

# The targets of a folder and of the folders below it.
function(vorta_targets_below folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        vorta_targets_below(${subfolder} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

foreach(folder src host tools)
    vorta_targets_below(${PROJECT_SOURCE_DIR}/${folder} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
            install(TARGETS ${target} LIBRARY DESTINATION ${VORTA_LIBDIR})
        elseif(type STREQUAL "EXECUTABLE")
            install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        endif()
    endforeach()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/ DESTINATION ${VORTA_DATADIR}/db)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VORTA_PACKAGE_NAME})

set(CPACK_PACKAGE_NAME ${VORTA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Vorta")
set(CPACK_PACKAGE_CONTACT "Vorta <suporte@vorta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physical check of supplies: the module, its host program and the suite database")
set(CPACK_PACKAGE_DESCRIPTION
    "The physical-check module of the Vorta business suite (libconferencia_fisica.so), the host program "
    "vorta-host that opens it on the suite database, the tools vorta-mkdb, vorta-sql and vorta-etiqueta, and the "
    "suite database's scripts.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs need, as dpkg-shlibdeps finds them; the package's own libraries are private.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Reports in Arial measure as on the suite's stations with Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
