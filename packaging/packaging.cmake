# Installing the game as a desktop program, and its Debian package.
#
#   cmake --install build --prefix DIR      (DESTDIR respected)
#   cpack --config build/CPackConfig.cmake  (a .deb; see the README's "Installing")
#
# The program finds its assets from its own location (bin/../share/bungeo-stall), so any
# prefix works. The menu entry, the icons and the AppStream metadata are named after the
# application's id; the metadata's releases and the package's changelog are made from
# the game's patch notes at configure time.

# The id and the web page must name an address the project controls before a release is
# published: the id stays with the program for good (menus, software centres, saves of
# desktop settings), the page is where the metadata's screenshots are fetched from.
set(BS_APP_ID "example.bungeostall.BungeoStall" CACHE STRING "Reverse-DNS application id (desktop entry, icon, metadata)")
set(BS_HOMEPAGE_URL "https://bungeostall.example" CACHE STRING "The project's web page")
set(BS_SCREENSHOT_URL "${BS_HOMEPAGE_URL}/docs/img" CACHE STRING "Where the README's pictures are served")
set(BS_MAINTAINER "The bungeo-stall developers <developers@bungeostall.example>" CACHE STRING "Package maintainer")

set(BS_PKG_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(BS_GEN_DIR "${CMAKE_BINARY_DIR}/packaging")
set(BS_PATCH_NOTES "${CMAKE_SOURCE_DIR}/assets/Csv/UpdateList/UpdateList.csv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${BS_PATCH_NOTES}" "${BS_PKG_DIR}/release-dates.txt"
  "${BS_PKG_DIR}/bungeo-stall.desktop.in" "${BS_PKG_DIR}/bungeo-stall.metainfo.xml.in")

# Days since 1970-01-01 of a YYYY-MM-DD date (the proleptic Gregorian calendar).
function(bs_days_since_epoch date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" ok "${date}")
  if(NOT ok)
    message(FATAL_ERROR "packaging/release-dates.txt: '${date}' is not a YYYY-MM-DD date")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR mp "${m} + 9")
  else()
    math(EXPR mp "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

function(bs_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The patch notes: Version,Index,Tag,Inform, newest version first.
file(STRINGS "${BS_PATCH_NOTES}" bs_note_lines ENCODING UTF-8)
list(POP_FRONT bs_note_lines)
set(bs_versions "")
foreach(line IN LISTS bs_note_lines)
  if(NOT line MATCHES "^([^,]+),([^,]*),([^,]*),(.*)$")
    continue()
  endif()
  set(v "${CMAKE_MATCH_1}")
  string(REPLACE "\r" "" item "${CMAKE_MATCH_4}")
  if(NOT v IN_LIST bs_versions)
    list(APPEND bs_versions "${v}")
  endif()
  string(MAKE_C_IDENTIFIER "${v}" key)
  list(APPEND bs_items_${key} "[${CMAKE_MATCH_3}] ${item}")
endforeach()

file(STRINGS "${BS_PKG_DIR}/release-dates.txt" bs_date_lines REGEX "^[^#]")
foreach(line IN LISTS bs_date_lines)
  if(line MATCHES "^([^ ]+) +([^ ]+)$")
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
    set(bs_date_${key} "${CMAKE_MATCH_2}")
  endif()
endforeach()

list(GET bs_versions 0 bs_newest)
if(NOT bs_newest STREQUAL PROJECT_VERSION)
  message(WARNING "the newest patch notes are for ${bs_newest}, the program is ${PROJECT_VERSION}")
endif()

set(BS_RELEASES "")
set(bs_changelog "")
set(bs_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(bs_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(v IN LISTS bs_versions)
  string(MAKE_C_IDENTIFIER "${v}" key)
  if(NOT DEFINED bs_date_${key})
    message(FATAL_ERROR "packaging/release-dates.txt has no date for version ${v} of the patch notes")
  endif()
  set(date "${bs_date_${key}}")
  bs_days_since_epoch("${date}" days)
  if(NOT DEFINED BS_RELEASE_EPOCH)
    # The newest release's day dates the manual page, so a build is reproducible.
    math(EXPR BS_RELEASE_EPOCH "${days} * 86400")
  endif()
  string(APPEND BS_RELEASES "    <release version=\"${v}\" date=\"${date}\">\n      <description>\n        <ul>\n")
  string(APPEND bs_changelog "bungeo-stall (${v}) unstable; urgency=medium\n\n")
  foreach(item IN LISTS bs_items_${key})
    bs_xml_escape("${item}" xml)
    string(APPEND BS_RELEASES "          <li>${xml}</li>\n")
    string(APPEND bs_changelog "  * ${item}\n")
  endforeach()
  string(APPEND BS_RELEASES "        </ul>\n      </description>\n    </release>\n")
  math(EXPR wd "(${days} + 4) % 7")
  list(GET bs_weekdays ${wd} wd)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
  math(EXPR mi "1${CMAKE_MATCH_2} - 101")
  list(GET bs_months ${mi} mon)
  string(APPEND bs_changelog "\n -- ${BS_MAINTAINER}  ${wd}, ${CMAKE_MATCH_3} ${mon} ${CMAKE_MATCH_1} 12:00:00 +0000\n\n")
endforeach()
string(STRIP "${BS_RELEASES}" BS_RELEASES)
set(BS_RELEASES "    ${BS_RELEASES}")

# The menu entry starts the program by its full path, known once the prefix is (at install
# time: `cmake --install --prefix` may name another than the configured one), so the entry
# works whether or not that bin/ is on the desktop session's PATH.
set(BS_EXEC "@BS_PROGRAM@")
configure_file("${BS_PKG_DIR}/bungeo-stall.desktop.in" "${BS_GEN_DIR}/${BS_APP_ID}.desktop.in" @ONLY)
configure_file("${BS_PKG_DIR}/bungeo-stall.metainfo.xml.in" "${BS_GEN_DIR}/${BS_APP_ID}.metainfo.xml" @ONLY)
file(WRITE "${BS_GEN_DIR}/changelog.new" "${bs_changelog}")
file(COPY_FILE "${BS_GEN_DIR}/changelog.new" "${BS_GEN_DIR}/changelog" ONLY_IF_DIFFERENT)

# The manual page, from the program's own --help, and the changelog, both compressed as
# Debian expects (gzip -n: no name or time in the header, so the bytes are reproducible).
find_program(BS_HELP2MAN help2man REQUIRED)
find_program(BS_GZIP gzip REQUIRED)
set(bs_help_env SOURCE_DATE_EPOCH=${BS_RELEASE_EPOCH})
if(BS_SANITIZE)
  # A sanitized program's --help must not fail the build over the leak check at exit.
  list(APPEND bs_help_env ASAN_OPTIONS=detect_leaks=0)
endif()
add_custom_command(
  OUTPUT "${BS_GEN_DIR}/bungeo-stall.6.gz"
  COMMAND ${CMAKE_COMMAND} -E env ${bs_help_env}
          ${BS_HELP2MAN} --no-info --section=6 --name "a 붕어빵 street stall game"
          --include "${BS_PKG_DIR}/bungeo-stall.h2m" --output "${BS_GEN_DIR}/bungeo-stall.6"
          $<TARGET_FILE:bungeo-stall>
  COMMAND ${BS_GZIP} -9nf "${BS_GEN_DIR}/bungeo-stall.6"
  DEPENDS bungeo-stall "${BS_PKG_DIR}/bungeo-stall.h2m"
  COMMENT "Writing the manual page from bungeo-stall --help"
  VERBATIM)
add_custom_command(
  OUTPUT "${BS_GEN_DIR}/changelog.gz"
  COMMAND ${BS_GZIP} -9nc "${BS_GEN_DIR}/changelog" > "${BS_GEN_DIR}/changelog.gz"
  DEPENDS "${BS_GEN_DIR}/changelog"
  VERBATIM)
add_custom_target(bs_install_files ALL DEPENDS "${BS_GEN_DIR}/bungeo-stall.6.gz" "${BS_GEN_DIR}/changelog.gz")

install(TARGETS bungeo-stall RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${BS_INSTALL_ASSETS_DIR}")
install(CODE "
  set(BS_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/bungeo-stall\")
  string(SHA1 bs_tmp \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(bs_tmp \"${BS_GEN_DIR}/install-\${bs_tmp}\")
  configure_file(\"${BS_GEN_DIR}/${BS_APP_ID}.desktop.in\" \"\${bs_tmp}/${BS_APP_ID}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"\${bs_tmp}/${BS_APP_ID}.desktop\")
  file(REMOVE_RECURSE \"\${bs_tmp}\")
")
install(FILES "${BS_GEN_DIR}/${BS_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${BS_PKG_DIR}/icons/bungeo-stall.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${BS_APP_ID}.svg")
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "${BS_PKG_DIR}/icons/${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${BS_APP_ID}.png")
endforeach()
install(FILES "${BS_GEN_DIR}/bungeo-stall.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${BS_PKG_DIR}/copyright" "${BS_GEN_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The Debian package: the libraries it needs are worked out by dpkg-shlibdeps from the
# program itself; the font is found through fontconfig at run time, so it is declared.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bungeo-stall)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${BS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "street stall game baking fish-shaped pastries for cats")
set(CPACK_PACKAGE_DESCRIPTION "A single-player game in Korean about a street stall that bakes
bungeoppang, fish-shaped pastries, on twelve pans for visiting cat guests.
Each pastry's doneness sets its price; each business day ends in a
settlement, and the takings grow the stall: fillings, treasures and draws,
a scratch lottery, skills, a royal bank, a shop and an encyclopedia.
It plays with the mouse, touch or the keyboard, in a portrait window.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BS_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_PRE_BUILD_SCRIPTS "${BS_PKG_DIR}/debian_games.cmake")
include(CPack)
