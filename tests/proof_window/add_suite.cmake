# For scripts/test-proof-window.sh: adds this folder's tests to the project (given as
# CMAKE_PROJECT_kestrova_INCLUDE) when tests/CMakeLists.txt does not list it among its suites;
# otherwise does nothing.
function(kestrova_add_proof_window_suite)
  if(KESTROVA_TESTS AND NOT TARGET short_poll_monitor)
    include(${CMAKE_SOURCE_DIR}/tests/proof_window/CMakeLists.txt)
  endif()
endfunction()
cmake_language(DEFER CALL kestrova_add_proof_window_suite)
