# In a build from nothing, as in CI, the sources of each target are compiled a batch at a time as
# one combined source: most of a source's compile time goes to the headers it shares with the
# others of its target (GoogleTest's above all). ccache caches the separate sources better.
# The release build is combined too: its programs write the same kits, views and screens byte for
# byte as from separate sources, and its determinism tests pass either way.
# A source whose file-scope names collide with another's of its target is left out of the batches
# with SKIP_UNITY_BUILD_INCLUSION next to its target.
option(WZ_UNITY_BUILD "Compile the sources of each target in combined batches" ${wz_build_from_nothing})
if(WZ_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
