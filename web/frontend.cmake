# The game as a web page (the `web` preset, emscripten): the front end's sources less the
# desktop's services (reminders through libnotify and systemd, fontconfig), linked into
# build/web/index.html, index.js, index.wasm and index.data (the resources, the fonts and
# libthai's word-break dictionary), with
# the page's manifest, service worker and icons beside them.
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(PNG REQUIRED)
pkg_check_modules(LIBTHAI REQUIRED IMPORTED_TARGET libthai)
pkg_get_variable(LIBTHAI_DICTDIR libthai dictdir)
if(NOT EXISTS "${LIBTHAI_DICTDIR}/thbrk.tri")
    message(FATAL_ERROR "libthai's dictionary is not in '${LIBTHAI_DICTDIR}' (scripts/web-deps)")
endif()

set(SUDOKU_WEB_OUTPUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
set(web_dir "${CMAKE_SOURCE_DIR}/web")
set(front "${CMAKE_SOURCE_DIR}/frontend")

file(GLOB FRONTEND_SOURCES CONFIGURE_DEPENDS "${front}/*.cpp")
foreach(desktop_only main.cpp notify_helper_main.cpp child_process.cpp
        desktop_notification_service.cpp libnotify_notifier.cpp notification_record.cpp
        systemd_user_timers.cpp font_locator.cpp)
    list(REMOVE_ITEM FRONTEND_SOURCES "${front}/${desktop_only}")
endforeach()

add_library(sudoku_frontend STATIC ${FRONTEND_SOURCES})
sudoku_folder_include_root(sudoku_frontend frontend)
target_link_libraries(sudoku_frontend
    PUBLIC sudoku_game SDL2::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER PkgConfig::FRIBIDI
           PkgConfig::LIBTHAI PNG::PNG
    PRIVATE sudoku_warnings)

# The faces the page packs, found on this machine by fontconfig as the desktop game finds them:
# family, weight, and whether it is fetched only when a text needs it (the CJK collections).
set(web_faces
    "Noto Sans|80|0" "Noto Sans|200|0" "Noto Sans Thai|80|0" "Noto Sans Thai|200|0"
    "Noto Sans Arabic|80|0" "Noto Sans Arabic|200|0" "Material Icons|80|0"
    "Noto Sans CJK SC|80|1" "Noto Sans CJK SC|200|1" "Noto Sans CJK JP|80|1"
    "Noto Sans CJK JP|200|1" "Noto Sans CJK KR|80|1" "Noto Sans CJK KR|200|1")
set(package_fonts "${CMAKE_CURRENT_BINARY_DIR}/package/fonts")
file(MAKE_DIRECTORY "${package_fonts}" "${SUDOKU_WEB_OUTPUT}/fonts")
find_program(FC_MATCH fc-match REQUIRED)
set(font_table "")
set(font_files "")
foreach(entry IN LISTS web_faces)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 family)
    list(GET fields 1 weight)
    list(GET fields 2 lazy)
    execute_process(COMMAND "${FC_MATCH}" -f "%{file}|%{index}|%{weight}|%{family}"
                            "${family}:weight=${weight}:slant=0"
                    OUTPUT_VARIABLE match RESULT_VARIABLE rc)
    string(REPLACE "|" ";" match "${match}")
    list(LENGTH match n)
    if(NOT rc EQUAL 0 OR n LESS 4)
        message(FATAL_ERROR "fc-match cannot look up the font ${family}")
    endif()
    list(GET match 0 file)
    list(GET match 1 index)
    list(GET match 2 found_weight)
    list(GET match 3 families)
    string(FIND "${families}" "${family}" has_family)
    if(has_family LESS 0)
        message(FATAL_ERROR "The font ${family} is not installed (scripts/setup installs it)")
    endif()
    get_filename_component(name "${file}" NAME)
    if(lazy)
        configure_file("${file}" "${SUDOKU_WEB_OUTPUT}/fonts/${name}" COPYONLY)
        string(APPEND font_table "${family}|${found_weight}|/fonts/${name}|${index}|fonts/${name}\n")
    else()
        configure_file("${file}" "${package_fonts}/${name}" COPYONLY)
        string(APPEND font_table "${family}|${found_weight}|/fonts/${name}|${index}|\n")
    endif()
endforeach()
file(WRITE "${package_fonts}/fonts.txt" "${font_table}")

add_executable(sudoku "${front}/main.cpp")
target_link_libraries(sudoku PRIVATE sudoku_frontend sudoku_warnings)
set_target_properties(sudoku PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                        RUNTIME_OUTPUT_DIRECTORY "${SUDOKU_WEB_OUTPUT}")
file(GLOB_RECURSE web_resources CONFIGURE_DEPENDS "${SUDOKU_RESOURCE_DIR}/*")
set_property(TARGET sudoku APPEND PROPERTY LINK_DEPENDS "${web_dir}/index.html"
    "${web_dir}/pre.js" "${package_fonts}/fonts.txt" "${LIBTHAI_DICTDIR}/thbrk.tri"
    ${web_resources})
target_link_options(sudoku PRIVATE
    -fexceptions
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -sMINIFY_HTML=0
    # SDL's audio and timers call these runtime helpers from its inline scripts.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-functions.txt"
    -sEXPORTED_FUNCTIONS=_main,_sudoku_web_back,_sudoku_web_where,_sudoku_web_text,_sudoku_web_wrap,_sudoku_web_font_arrived
    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,ccall,UTF8ToString
    -lidbfs.js -lGL -lEGL
    "--shell-file=${web_dir}/index.html"
    "--pre-js=${web_dir}/pre.js"
    "--preload-file=${SUDOKU_RESOURCE_DIR}@/resources"
    "--preload-file=${package_fonts}@/fonts"
    # libthai looks for its dictionary where web-deps built it to look (DICT_DIR).
    "--preload-file=${LIBTHAI_DICTDIR}/thbrk.tri@/libthai/thbrk.tri")

# The page's own files beside it; the service worker's version follows the built files.
configure_file("${web_dir}/manifest.webmanifest" "${SUDOKU_WEB_OUTPUT}/manifest.webmanifest"
               COPYONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/icons/org.tenthcell.Sudoku-256.png"
               "${SUDOKU_WEB_OUTPUT}/icon-256.png" COPYONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/icons/org.tenthcell.Sudoku.svg"
               "${SUDOKU_WEB_OUTPUT}/icon.svg" COPYONLY)
set(built "${SUDOKU_WEB_OUTPUT}/index.html|${SUDOKU_WEB_OUTPUT}/index.js|")
string(APPEND built "${SUDOKU_WEB_OUTPUT}/index.wasm|${SUDOKU_WEB_OUTPUT}/index.data")
add_custom_command(TARGET sudoku POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DIN=${web_dir}/sw.js" "-DOUT=${SUDOKU_WEB_OUTPUT}/sw.js"
            "-DFILES=${built}" -P "${web_dir}/stamp.cmake"
    VERBATIM)
