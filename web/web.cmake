# The browser's build of the program, included by the top CMakeLists.txt when Qt is the
# one built for WebAssembly (tools/web build makes both). It adds to the program what the
# browser lacks and the desktop finds on the system, and nothing else:
#   - the design's faces, compiled in: a page sees no system fonts;
#   - asyncify, so that the modal prompts' exec() returns to the handler that opened them;
#   - the page, index.html, in Spanish, that loads pizarrin.js and Qt's loader, in a
#     folder (site/) that installs as an app and works offline after the first visit:
#     its manifest, its icons and its service worker;
#   - pizarrin.html, the same page with the same program inside it, opened from a file.

# The design's faces and their Liberation stand-ins, as the desktop finds them in
# Debian's fonts-liberation and fonts-liberation-sans-narrow.
set(PIZARRIN_FONT_DIR "/usr/share/fonts/truetype/liberation" CACHE PATH
    "The folder holding the Liberation faces that the browser's build carries")
set(web_faces
    LiberationSerif-Bold LiberationSerif-BoldItalic
    LiberationSans-Regular LiberationSans-Bold
    LiberationSansNarrow-Bold LiberationMono-Regular)
set(web_font_files "")
foreach(face IN LISTS web_faces)
    if(NOT EXISTS "${PIZARRIN_FONT_DIR}/${face}.ttf")
        message(FATAL_ERROR "${PIZARRIN_FONT_DIR}/${face}.ttf is missing "
                            "(Debian: fonts-liberation, fonts-liberation-sans-narrow)")
    endif()
    list(APPEND web_font_files "${PIZARRIN_FONT_DIR}/${face}.ttf")
endforeach()

set(web_page_template "${CMAKE_CURRENT_LIST_DIR}/index.html.in")
# Asyncify instruments every function that might be on the stack when a prompt's exec()
# waits, and assumes that of any function making an indirect call: most of Qt, twice as
# large and slower, the start-up included. These never wait for a prompt (allocation,
# logging, values, painting, text and faces, images, compression, patterns, resources),
# so they stay as compiled. A function wrongly named here breaks the prompts, which
# tools/web test plays by mouse, touch and keyboard, and by thousands of random taps.
set(web_asyncify_remove
    "operator new*"
    "QDebug::*" "QMessageLogger::*" "qt_message*"
    "QVariant::*" "QMetaType::*"
    "QPainter::*" "QPainterPath*" "QPaintEngine*" "QRasterPaintEngine*" "QEmulationPaintEngine*"
    "QRasterizer*" "QOutlineMapper*" "QStroker*" "QDashStroker*" "QStylePainter::*"
    "QFusionStyle::*" "QCommonStyle::*" "QStyleOption*" "*::paintEvent(QPaintEvent*)"
    "QWidgetRepaintManager::*" "QWidgetPrivate::drawWidget*" "QWidgetPrivate::paintSiblingsRecursive*"
    "QImage::*" "QImageData*" "QPixmap::*" "QPlatformPixmap*" "QRasterPlatformPixmap*"
    "QImageReader*" "QImageWriter*" "QPngHandler*" "png_*" "qt_memfill*" "qt_blend*" "qt_fetch*"
    "qt_alphamapblit*" "qt_alphargbblit*" "qt_bitmapblit*" "qt_rectfill*"
    "QTextEngine::*" "QTextLayout::*" "QTextLine::*" "QStackTextEngine*" "QFontEngine*"
    "QFreetypeFace*" "QFontDatabase*" "QFreeTypeFontDatabase*" "QWasmFontDatabase*" "QFontPrivate*"
    "QFontMetrics*" "QFont::*" "QTextureGlyphCache*" "QImageTextureGlyphCache*"
    "hb_*" "_hb_*" "FT_*" "ft_*" "tt_*" "cff_*" "af_*" "psh_*"
    "z_*" "inflate*" "QRegularExpression*" "pcre2_*" "QLocale*" "QCalendar*"
    "QResource*" "QTranslator*")
list(JOIN web_asyncify_remove "\n" web_asyncify_lines)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/asyncify-remove.txt "${web_asyncify_lines}\n")
set(web_link_options
    # The prompts are modal: their exec() waits in the event loop, which in a browser
    # only asyncify can do without returning to the page first.
    "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_REMOVE=@${CMAKE_CURRENT_BINARY_DIR}/asyncify-remove.txt" -Os
    # Qt's own default, 5 MB, is for programs with deep stacks; the window needs little.
    "SHELL:-s STACK_SIZE=1MB")

# One link serves both pages: pizarrin.js with pizarrin.wasm beside it for a web server,
# and pizarrin.html, which carries those very files inside it, for file://. Linking with
# asyncify is the slow part of the build, and one link is also one program to prove.
# Qt's platform plugin carries DejaVu and Vera, a megabyte of compressed faces, for
# programs that bring none. This one brings the design's and draws with nothing else, so
# the plugin's font resource stays out of the link (and out of the start-up, which would
# unpack and register them).
foreach(index RANGE 1 9)
    set(resource Qt6::QWasmIntegrationPlugin_resources_${index})
    if(TARGET ${resource})
        get_target_property(objects ${resource} IMPORTED_OBJECTS_RELEASE)
        if(objects MATCHES "qrc_wasmfonts_init")
            foreach(property IN ITEMS INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS INTERFACE_SOURCES)
                get_target_property(entries Qt6::QWasmIntegrationPlugin ${property})
                list(FILTER entries EXCLUDE REGEX "QWasmIntegrationPlugin_resources_${index}(>|$)")
                set_target_properties(Qt6::QWasmIntegrationPlugin PROPERTIES ${property} "${entries}")
            endforeach()
            set(web_without_qt_faces TRUE)
        endif()
    endif()
endforeach()
if(NOT web_without_qt_faces)
    message(WARNING "Qt's own faces for the browser were not found to leave out: the program will carry them")
endif()
# Stored as they are, as Qt's Spanish texts are (CMakeLists.txt).
qt_add_resources(pizarrin "pizarrin_fonts" PREFIX "/pizarrin/fonts" BASE "${PIZARRIN_FONT_DIR}"
    OPTIONS -no-compress FILES ${web_font_files})
target_link_options(pizarrin PRIVATE ${web_link_options})
# Qt's own limit, 4 GB, is more than iPadOS lets a page reserve. The window at its peak
# (a tablet at scale 2, after thousands of taps) uses 34 MB; a 4K panel's backing store
# adds about 33 MB more. It starts below that peak so that a growing memory shows in the
# soak, and may grow to eight times it.
set_target_properties(pizarrin PROPERTIES QT_WASM_EXPORT_NAME pizarrin_entry
    QT_WASM_INITIAL_MEMORY 32MB QT_WASM_MAXIMUM_MEMORY 256MB)

# The build that a page and its service worker name: the version and the commit.
find_package(Git QUIET)
set(web_commit "local")
if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --short=12 HEAD
        OUTPUT_VARIABLE web_commit_found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed)
        set(web_commit "${web_commit_found}")
    endif()
endif()
set(WEB_BUILD "${PROJECT_VERSION}-${web_commit}")

# The page for a web server, beside pizarrin.js, pizarrin.wasm and Qt's qtloader.js, and
# the app's manifest, icons and service worker.
set(WEB_SCRIPTS "<script src=\"pizarrin.js\"></script>\n<script src=\"qtloader.js\"></script>")
set(WEB_APP_HEAD [=[<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icon-192.png">
<link rel="apple-touch-icon" href="icon-192.png">
<meta name="theme-color" content="#dcdcdc">]=])
set(WEB_APP true)
configure_file(${web_page_template} ${CMAKE_CURRENT_BINARY_DIR}/web/index.html @ONLY)

# The page with the scripts and the wasm inside, made once the program is linked.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/web/pizarrin.html
    COMMAND ${CMAKE_COMMAND}
        -DTEMPLATE=${web_page_template}
        -DPROGRAM=$<TARGET_FILE_DIR:pizarrin>/pizarrin.js
        -DWASM=$<TARGET_FILE_DIR:pizarrin>/pizarrin.wasm
        -DLOADER=$<TARGET_FILE_DIR:pizarrin>/qtloader.js
        -DWEB_BUILD=${WEB_BUILD}
        -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/web/pizarrin.html
        -P ${CMAKE_CURRENT_LIST_DIR}/inline-page.cmake
    DEPENDS pizarrin ${web_page_template} ${CMAKE_CURRENT_LIST_DIR}/inline-page.cmake
    COMMENT "Making the self-contained pizarrin.html"
    VERBATIM)
add_custom_target(pizarrin_web ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/web/pizarrin.html
    ${CMAKE_CURRENT_BINARY_DIR}/site/service-worker.js)

# The app's icons, drawn from the program's own: 192 and 512 pixels, and a maskable one,
# whose launcher may cut it to a circle, with the page inside the middle 80 per cent on
# the icon's orange.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(web_icon "${PROJECT_SOURCE_DIR}/data/icons/org.pizarrin.Pizarrin.svg")
set(web_site "${CMAKE_CURRENT_BINARY_DIR}/site")
add_custom_command(OUTPUT ${web_site}/icon-192.png ${web_site}/icon-512.png ${web_site}/icon-maskable-512.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}
    COMMAND ${RSVG_CONVERT} -w 192 -h 192 ${web_icon} -o ${web_site}/icon-192.png
    COMMAND ${RSVG_CONVERT} -w 512 -h 512 ${web_icon} -o ${web_site}/icon-512.png
    COMMAND ${RSVG_CONVERT} -w 360 -h 360 --page-width 512 --page-height 512 --left 76 --top 76
        --background-color "#ff8000" ${web_icon} -o ${web_site}/icon-maskable-512.png
    DEPENDS ${web_icon}
    COMMENT "Drawing the app's icons"
    VERBATIM)

# The folder as served, and its service worker, which names every other file in it.
# The linked program's files come with the target, which they are made beside.
set(web_page_files ${CMAKE_CURRENT_BINARY_DIR}/web/index.html ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest)
add_custom_command(OUTPUT ${web_site}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -E copy ${web_page_files} $<TARGET_FILE_DIR:pizarrin>/pizarrin.js
        $<TARGET_FILE_DIR:pizarrin>/pizarrin.wasm $<TARGET_FILE_DIR:pizarrin>/qtloader.js ${web_site}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${web_site} -DCACHE_NAME=pizarrin-${WEB_BUILD}
        -P ${CMAKE_CURRENT_LIST_DIR}/service-worker.cmake
    DEPENDS pizarrin ${web_page_files} ${web_site}/icon-192.png ${web_site}/icon-512.png
        ${web_site}/icon-maskable-512.png
        ${CMAKE_CURRENT_LIST_DIR}/service-worker.cmake ${CMAKE_CURRENT_LIST_DIR}/service-worker.js.in
    COMMENT "Making the served folder and its service worker"
    VERBATIM)
