# The test run's fonts: a folder of links to these files from Debian's font packages (installed by
# scripts/install-deps.sh) and a fontconfig file naming only that folder. vorta_add_test points every test at
# it, so no test sees the machine's other fonts.
set(test_fonts
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
)
set(font_folder ${CMAKE_BINARY_DIR}/tests/fonts)
set(font_cache ${CMAKE_BINARY_DIR}/tests/fonts-cache)
file(REMOVE_RECURSE ${font_folder})
file(MAKE_DIRECTORY ${font_folder})
foreach(font ${test_fonts})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "The tests need ${font} (packages fonts-dejavu-core and fonts-liberation2; "
                            "scripts/install-deps.sh installs them)")
    endif()
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${font_folder}/${name} SYMBOLIC)
endforeach()
set(VORTA_TEST_FONTCONFIG ${CMAKE_BINARY_DIR}/tests/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${VORTA_TEST_FONTCONFIG} @ONLY)
