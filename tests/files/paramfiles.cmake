# Loading, saving and sending parameter files, and the main window's File menu, against the
# in-process drive simulator. The simulator's send and motion commands are compiled in here
# until the simulator library carries them.
if(TARGET files AND TARGET main AND TARGET drivesim_core)
  get_target_property(_paramfiles_core_sources drivesim_core SOURCES)
  set(_paramfiles_sim_sources)
  foreach(_src SendSupport.cpp MotionCommands.cpp)
    if(NOT "${_paramfiles_core_sources}" MATCHES "${_src}")
      list(APPEND _paramfiles_sim_sources ${PROJECT_SOURCE_DIR}/sim/${_src})
    endif()
  endforeach()
  quorra_add_test(tst_paramfiles
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paramfiles.cpp ${CMAKE_CURRENT_LIST_DIR}/tst_filemenu.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ParamFilesFixture.h ${_paramfiles_sim_sources}
    LIBS files main link platform motors drivesim_core)
  target_include_directories(tst_paramfiles PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform
                                                    ${PROJECT_SOURCE_DIR}/tests/main)
endif()
