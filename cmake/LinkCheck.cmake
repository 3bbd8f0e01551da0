# Every library of the program links on its own: for each one an executable
# takes all of its object files and nothing but the libraries it names, so a
# library that leans on a symbol only the program's final link would bring
# fails the build.
function(pricecheck_collect_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  foreach(subdir IN LISTS subdirs)
    pricecheck_collect_libraries(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(add_link_checks dir)
  pricecheck_collect_libraries(${dir} libraries)
  foreach(library IN LISTS libraries)
    add_executable(link_check_${library} ${CMAKE_SOURCE_DIR}/cmake/LinkCheckMain.cpp)
    target_link_libraries(link_check_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(link_check_${library} PROPERTIES
      AUTOMOC OFF AUTORCC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_check)
  endforeach()
endfunction()
