# The status window, fault display, troubleshooting texts, status poll and disconnect consent.
if(TARGET drivesim_core)
  set(_status_sources ${CMAKE_CURRENT_LIST_DIR}/tst_status.cpp ${CMAKE_CURRENT_LIST_DIR}/TestFolders.h)
  get_target_property(_sim_sources drivesim_core SOURCES)
  # The simulator's status words and motion commands, until the engine carries them.
  foreach(_extra StatusWords MotionCommands)
    if(NOT "${_sim_sources}" MATCHES "${_extra}\\.cpp")
      list(APPEND _status_sources ${CMAKE_SOURCE_DIR}/sim/${_extra}.cpp)
    endif()
  endforeach()
  quorra_add_test(tst_status SOURCES ${_status_sources} LIBS main link platform drivesim_core)
  target_compile_definitions(tst_status PRIVATE QUORRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
