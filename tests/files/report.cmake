# The parameters report: its lines and sections over a fake window source, and the report
# written through the real windows against the simulator, compared with committed reports.
quorra_add_test(tst_reportlines
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reportlines.cpp ${CMAKE_CURRENT_LIST_DIR}/FakeReportSource.h
  LIBS files link platform)
target_include_directories(tst_reportlines PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
