# Installation and the Debian package: the program, its menu entry, its icon in the hicolor
# theme and its AppStream metainfo, at the places a desktop session looks for them.
# Only the programs themselves are installed (the window and the console converter, with their
# manual pages): the replay driver, tests and benchmarks stay in the tree.
include(GNUInstallDirs)

set(HENGDUBAO_APP_ID "invalid.hengdubao.hengdubao")
set(HENGDUBAO_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(HENGDUBAO_ICON_DIR "${PROJECT_SOURCE_DIR}/resources/icons")

install(TARGETS hengdubao hengdubao-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages, gzipped as Debian wants them (-n: no name or time stamp, so the bytes stay the
# same from build to build). They are compressed when CMake configures, and configuring runs
# again when a page changes, so no build target is needed for `make install` or the package.
set(HENGDUBAO_MAN_DIR "${PROJECT_SOURCE_DIR}/docs/man")
foreach(page IN ITEMS "hengdubao.1;man1" "hengdubao-convert.1;man1"
                      "hengdubao-convert.zh_CN.1;zh_CN/man1")
  list(GET page 0 source)
  list(GET page 1 section)
  string(REPLACE ".zh_CN" "" installed "${source}")
  set(compressed "${PROJECT_BINARY_DIR}/man/${section}/${installed}.gz")
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/man/${section}")
  execute_process(COMMAND gzip -9nc "${HENGDUBAO_MAN_DIR}/${source}" OUTPUT_FILE "${compressed}"
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${HENGDUBAO_MAN_DIR}/${source}")
  install(FILES "${compressed}" DESTINATION ${CMAKE_INSTALL_MANDIR}/${section})
endforeach()

install(FILES "${HENGDUBAO_PACKAGING_DIR}/hengdubao.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${HENGDUBAO_PACKAGING_DIR}/${HENGDUBAO_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are the committed renders of the SVG, so installing needs no SVG tools.
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES "${HENGDUBAO_ICON_DIR}/hengdubao-${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME hengdubao.png)
endforeach()
install(FILES "${HENGDUBAO_ICON_DIR}/hengdubao.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package (`make package`). dpkg-shlibdeps finds the libraries the binary links
# (Qt Core, Gui and Widgets, the C++ runtime); Qt loads its platform plugins at run time and
# the window asks for a Song face, so those two are named by hand.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "hengdubao")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Hengdubao team")
set(CPACK_PACKAGE_CONTACT "The Hengdubao team <team@hengdubao.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop and console unit converter with Chinese market units")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build is packaged for its target: dpkg-shlibdeps then reads the Depends from the
# target architecture's libraries, which multiarch installs beside the host's.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-arphic-uming")
# The long description below the summary line; CPack indents it as Debian's control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"衡度宝 (Hengdubao) converts a number typed into the box of one unit into every
other unit of the same quantity as you type. Sixteen tabs cover time, length,
area, volume, capacity, mass, speed, temperature, pressure and seven smaller
quantities, with the Chinese market units (里, 丈, 尺, 寸, 亩, 市斤, 市升) beside
SI and British/US units, and a calculator for the days between two dates.
hengdubao-convert answers the same queries at the command line
(“5尺3寸 to 米”, “5 ft 11 in to m”), one at a time or in batches.

The interface is in Simplified Chinese.")
include(CPack)
