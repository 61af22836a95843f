# Where an installed Quorvane keeps its files, below the install prefix. The programs find their data
# and control libraries relative to their own folder, so an installed tree can be moved as a whole.
include(GNUInstallDirs)

set(QUORVANE_INSTALL_BINDIR games CACHE STRING "Folder of the programs, below the install prefix")
set(QUORVANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/quorvane
    CACHE STRING "Folder of the shipped pictures, help, credits and sample maps, below the install prefix")
# The control libraries are private to the programs: an architecture's folder of their own.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(quorvane_default_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE}/quorvane)
else()
  set(quorvane_default_libdir ${CMAKE_INSTALL_LIBDIR}/quorvane)
endif()
set(QUORVANE_INSTALL_LIBDIR ${quorvane_default_libdir}
    CACHE STRING "Folder of the control libraries, below the install prefix")
# The installed programs read the DejaVu fonts of the system's fonts-dejavu-core.
set(QUORVANE_SYSTEM_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the system's DejaVu fonts")

file(RELATIVE_PATH quorvane_data_from_program /${QUORVANE_INSTALL_BINDIR} /${QUORVANE_INSTALL_DATADIR})
file(RELATIVE_PATH quorvane_libraries_from_program /${QUORVANE_INSTALL_BINDIR} /${QUORVANE_INSTALL_LIBDIR})
add_compile_definitions(QUORVANE_DATA_FROM_PROGRAM="${quorvane_data_from_program}"
                        QUORVANE_LIBRARIES_FROM_PROGRAM="${quorvane_libraries_from_program}")

# The build's program folder is a portable copy: this marker makes it keep everything in itself.
# The install rules never install it.
file(WRITE ${QUORVANE_PROGRAM_DIR}/portable.txt
     "This folder is a portable Quorvane: saved games and maps are kept in it, beside the programs.\n")
