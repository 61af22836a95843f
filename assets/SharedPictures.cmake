# Finds the byte-identical pictures among those LIST names (one a line, below FOLDER, the program
# folder's pictures/) and writes the name table FOLDER/shared.txt: a line "<name>.png <stored>.png"
# for each picture whose bytes are already held by another, the first name in sorted order. The
# installed copy leaves the named files out; the programs read each name from its stored file.
#   cmake -DFOLDER=... -DLIST=... -P SharedPictures.cmake
file(STRINGS ${LIST} pictures)
list(SORT pictures)
set(table "")
foreach(picture IN LISTS pictures)
  file(SHA256 ${FOLDER}/${picture} hash)
  if(DEFINED stored_${hash})
    string(APPEND table "${picture} ${stored_${hash}}\n")
  else()
    set(stored_${hash} ${picture})
  endif()
endforeach()
file(WRITE ${FOLDER}/shared.txt "${table}")
