# Install rules: the programs in games/, what they ship in share/games/quorvane, the control libraries
# and the history chart's library in their own folder, and the desktop's entries, icons, metainfo and manual pages. The build's
# portable marker and its copied fonts stay behind: the installed programs write below the player's
# home and read the system's fonts.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quorvane qvedit quorvane-sim RUNTIME DESTINATION ${QUORVANE_INSTALL_BINDIR})
install(TARGETS Orlenbutton Orlenscroll quorvane_history_window LIBRARY DESTINATION ${QUORVANE_INSTALL_LIBDIR})

install(DIRECTORY ${QUORVANE_PROGRAM_DIR}/help DESTINATION ${QUORVANE_INSTALL_DATADIR})
# The generator's pictures (its own list, not whatever the folder holds), each stored once: the
# names in pictures/shared.txt are read from the file it gives them. The icons go to the desktop's
# icon theme below, at every size (the 1024 px master stays in the build folder); the sizes the
# programs give their windows (48 and 256 px) are linked from here.
install(CODE "
  set(from \"${QUORVANE_PROGRAM_DIR}/pictures\")
  set(to \"\${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_DATADIR}/pictures\")
  file(STRINGS \"\${from}/shared.txt\" shared)
  set(left_out)
  foreach(line IN LISTS shared)
    string(REGEX REPLACE \" .*\" \"\" name \"\${line}\")
    list(APPEND left_out \"\${name}\")
  endforeach()
  file(STRINGS \"${QUORVANE_PICTURE_LIST}\" pictures)
  foreach(picture IN LISTS pictures)
    list(FIND left_out \"\${picture}\" shared_at)
    if(shared_at GREATER -1 OR picture MATCHES \"^icons/\")
      continue()
    endif()
    get_filename_component(folder \"\${picture}\" DIRECTORY)
    file(INSTALL \"\${from}/\${picture}\" DESTINATION \"\${to}/\${folder}\")
  endforeach()
  file(INSTALL \"\${from}/shared.txt\" DESTINATION \"\${to}\")
")
install(FILES ${QUORVANE_TRANSLATIONS} DESTINATION ${QUORVANE_INSTALL_DATADIR}/translations)
# The sample maps by the names their definitions give them, from the build folder's samples/maps/ into
# the shipped maps/ beside the credits (Russian and English); maps made in the build folder stay there.
set(quorvane_shipped_maps ${QUORVANE_PROGRAM_DIR}/maps/aprog.qvp ${QUORVANE_PROGRAM_DIR}/maps/aprog_en.qvp)
file(GLOB quorvane_map_definitions ${PROJECT_SOURCE_DIR}/assets/maps/*.map)
foreach(definition IN LISTS quorvane_map_definitions)
  file(STRINGS ${definition} name_line REGEX "^name " ENCODING UTF-8)
  string(REGEX REPLACE "^name " "" name "${name_line}")
  list(APPEND quorvane_shipped_maps ${QUORVANE_PROGRAM_DIR}/samples/maps/${name}.qvm
       ${QUORVANE_PROGRAM_DIR}/samples/maps/${name}.qvo)
  # The English description, where the definition has one.
  file(STRINGS ${definition} english_lines REGEX "^english " ENCODING UTF-8)
  if(english_lines)
    list(APPEND quorvane_shipped_maps ${QUORVANE_PROGRAM_DIR}/samples/maps/${name}.en.qvo)
  endif()
endforeach()
install(FILES ${quorvane_shipped_maps} DESTINATION ${QUORVANE_INSTALL_DATADIR}/maps)

# fonts/ of the data folder is a link to the system's DejaVu folder: relative inside /usr, as Debian
# wants, absolute for any other prefix.
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_DATADIR}/fonts\")
  set(target \"${QUORVANE_SYSTEM_FONT_DIR}\")
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(RELATIVE_PATH target \"/usr/${QUORVANE_INSTALL_DATADIR}\" \"${QUORVANE_SYSTEM_FONT_DIR}\")
  endif()
  message(STATUS \"Installing: \${fonts} -> \${target}\")
  file(REMOVE \"\${fonts}\")
  file(CREATE_LINK \"\${target}\" \"\${fonts}\" SYMBOLIC)
")

# Desktop entries from the build folder's templates, naming the programs and icons for the menu.
foreach(program_and_id quorvane:org.tessoral.Quorvane qvedit:org.tessoral.QVEdit)
  string(REPLACE ":" ";" program_and_id ${program_and_id})
  list(GET program_and_id 0 program)
  list(GET program_and_id 1 id)
  set(DESKTOP_EXEC ${program})
  set(DESKTOP_ICON ${id})
  configure_file(${PROJECT_SOURCE_DIR}/desktop/${program}.desktop.in ${PROJECT_BINARY_DIR}/install/${id}.desktop
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/install/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 22 24 32 36 48 64 72 96 128 192 256 512)
    set(icon ${QUORVANE_PROGRAM_DIR}/pictures/icons/${program}-${size}.png)
    if(size EQUAL 256)
      set(icon ${QUORVANE_PROGRAM_DIR}/pictures/icons/${program}.png)
    endif()
    set(themed ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    install(FILES ${icon} DESTINATION ${themed} RENAME ${id}.png)
    if(size EQUAL 48 OR size EQUAL 256)
      get_filename_component(name ${icon} NAME)
      install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_DATADIR}/pictures/icons/${name}\")
        file(RELATIVE_PATH target \"/${QUORVANE_INSTALL_DATADIR}/pictures/icons\" \"/${themed}/${id}.png\")
        message(STATUS \"Installing: \${link} -> \${target}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_DATADIR}/pictures/icons\")
        file(REMOVE \"\${link}\")
        file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
      ")
    endif()
  endforeach()
endforeach()
# The map packages' type, so that a file manager opens a .qvm with the game.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.tessoral.Quorvane.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME org.tessoral.Quorvane.xml)
configure_file(${PROJECT_SOURCE_DIR}/desktop/org.tessoral.Quorvane.metainfo.xml
               ${PROJECT_BINARY_DIR}/install/org.tessoral.Quorvane.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install/org.tessoral.Quorvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, compressed as Debian asks (no time stamp in the gzip header): the English ones, and
# the players' two in Russian (man/ru/).
set(quorvane_man_pages)
set(quorvane_russian_man_pages)
foreach(page quorvane qvedit quorvane-sim ru/quorvane ru/qvedit)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.6 ${PROJECT_BINARY_DIR}/install/man/${page}.6 @ONLY)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/install/man/${page}.6.gz
    COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/install/man/${page}.6
    DEPENDS ${PROJECT_BINARY_DIR}/install/man/${page}.6
    VERBATIM)
  if(page MATCHES "^ru/")
    list(APPEND quorvane_russian_man_pages ${PROJECT_BINARY_DIR}/install/man/${page}.6.gz)
  else()
    list(APPEND quorvane_man_pages ${PROJECT_BINARY_DIR}/install/man/${page}.6.gz)
  endif()
endforeach()
add_custom_target(quorvane_man_pages ALL DEPENDS ${quorvane_man_pages} ${quorvane_russian_man_pages})
install(FILES ${quorvane_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${quorvane_russian_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)

# The licence in Debian's machine-readable copyright format, and the changelog.
set(quorvane_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/install/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/install/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(quorvane_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/install/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/install/changelog.gz
        DESTINATION ${quorvane_doc_dir})
