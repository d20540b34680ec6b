# For scripts/test-proof.sh: adds this folder's tests to the project (given as
# CMAKE_PROJECT_kestrova_INCLUDE) when tests/CMakeLists.txt does not list it among its suites;
# otherwise does nothing.
function(kestrova_add_proof_suite)
  if(KESTROVA_TESTS AND NOT TARGET proof_core_soak)
    include(${CMAKE_SOURCE_DIR}/tests/proof/CMakeLists.txt)
  endif()
endfunction()
cmake_language(DEFER CALL kestrova_add_proof_suite)
