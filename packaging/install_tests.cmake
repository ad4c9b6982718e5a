# The installed tree and the Debian package, checked as a player's system sees
# them. A sanitizer build is never installed or packaged, so it skips them.
if(TESSARA_SANITIZE)
  return()
endif()
add_test(NAME install_layout
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_install.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_layout PROPERTIES LABELS install TIMEOUT 120)
add_test(NAME debian_package
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_deb.sh ${CMAKE_BINARY_DIR})
set_tests_properties(debian_package PROPERTIES LABELS package TIMEOUT 300 RESOURCE_LOCK cpack)
