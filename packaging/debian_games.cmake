# Run by CPack after the files are staged and before they are packed: Debian keeps the
# programs of games in /usr/games, and the menu entry starts it there. The assets are found from the program's folder either
# way (games/../share/bungeo-stall as bin/../share/bungeo-stall).
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/bungeo-stall")
  message(FATAL_ERROR "the staged package has no ${usr}/bin/bungeo-stall")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/bungeo-stall" "${usr}/games/bungeo-stall")
file(GLOB entries "${usr}/share/applications/*.desktop")
foreach(entry IN LISTS entries)
  file(READ "${entry}" text)
  string(REPLACE "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/bin/bungeo-stall" "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/bungeo-stall" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
