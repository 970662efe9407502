# Where things go, installed and in the build tree alike: programs in bin/, the module and the libraries it
# shares with the programs in a folder of their own under lib/, the suite database's scripts under share/.
# Programs find the module and db/ from their own folder, so an installed copy and the build tree behave the
# same and nothing depends on the source tree's path.
include(GNUInstallDirs)

set(VORTA_PACKAGE_NAME vorta-conferencia)
set(VORTA_LIBDIR ${CMAKE_INSTALL_LIBDIR}/${VORTA_PACKAGE_NAME})
set(VORTA_DATADIR ${CMAKE_INSTALL_DATADIR}/${VORTA_PACKAGE_NAME})
file(RELATIVE_PATH VORTA_LIBDIR_FROM_BINDIR ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VORTA_LIBDIR})
file(RELATIVE_PATH VORTA_DATADIR_FROM_BINDIR ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VORTA_DATADIR})

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${VORTA_LIBDIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/${VORTA_LIBDIR_FROM_BINDIR}")

# The build tree's db/ is the source tree's.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${VORTA_DATADIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/db ${CMAKE_BINARY_DIR}/${VORTA_DATADIR}/db SYMBOLIC)
