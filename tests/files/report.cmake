# The parameters report: its lines and sections over a fake window source, and the report
# written through the real windows against the simulator, compared with committed reports.
quorra_add_test(tst_reportlines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportlines.cpp ${CMAKE_CURRENT_LIST_DIR}/FakeReportSource.h
  LIBS files link platform)
target_include_directories(tst_reportlines PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
quorra_add_test(tst_reportwindows
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportwindows.cpp ${CMAKE_CURRENT_LIST_DIR}/ParamFilesFixture.h
  LIBS files main link platform motors drivesim_core)
target_include_directories(tst_reportwindows PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform
                                                     ${PROJECT_SOURCE_DIR}/tests/main)
target_compile_definitions(tst_reportwindows PRIVATE QUORRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
                                                     QUORRA_REPORTS_DIR="${CMAKE_CURRENT_LIST_DIR}/reports")
