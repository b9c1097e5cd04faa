# Precompiled headers for the sanitizer build, where most of a file's compile
# time goes on parsing the toolkit's and the test framework's headers again.
# The ordinary build compiles without them, so it still catches a missing
# include.

set(dromly_pch_widgets <QtWidgets/QtWidgets>)
set(dromly_pch_gui <QtGui/QtGui>)
set(dromly_pch_core <QtCore/QtCore>)
set(dromly_pch_tests <gtest/gtest.h>)
set(dromly_pch_window_tests <QtWidgets/QtWidgets> <QtTest/QtTest> <gtest/gtest.h>)

set(dromly_pch_targets
  dromly_ui:widgets dromly:widgets dromly_platform:gui
  dromly_art:gui dromly-data:gui
  dromly_window_test_support:window_tests dromly_ui_tests:window_tests
  dromly_side_tests:window_tests dromly_wayland_probe:window_tests
  dromly_sound_tests:tests dromly_data_tests:tests replay_snapshot_tests:tests
  game_tests:tests game_soak:tests replay_tests:tests)

foreach(entry IN LISTS dromly_pch_targets)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 target)
  list(GET parts 1 set)
  if(TARGET ${target})
    target_precompile_headers(${target} PRIVATE ${dromly_pch_${set}})
  endif()
endforeach()
