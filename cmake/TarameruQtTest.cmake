# tarameru_add_qt_test(<target>): registers a QtTest executable twice with CTest, once on Qt's
# offscreen platform and once on a real X display under Xvfb (xvfb-run), so that widget tests
# see both a headless and a real windowing system.
find_program(XVFB_RUN xvfb-run)
function(tarameru_add_qt_test target)
  add_test(NAME ${target}_offscreen COMMAND ${target})
  set_tests_properties(${target}_offscreen PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(XVFB_RUN)
    add_test(NAME ${target}_xvfb
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1200x24" $<TARGET_FILE:${target}>)
    set_tests_properties(${target}_xvfb PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  else()
    message(WARNING "xvfb-run not found: ${target} runs on the offscreen platform only")
  endif()
endfunction()
