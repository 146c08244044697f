# Flags shared by every target. The ball path must come out the same on every player's machine,
# so floating point stays strict: no contraction into FMA, no fast-math, no host-specific ISA.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fno-fast-math)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

# lld links the many test programs of a sanitizer build in a third of the time; the programs are
# the same either way.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld wz_have_lld)
if(wz_have_lld)
  add_link_options(-fuse-ld=lld)
endif()

if(WZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WZ_SANITIZE_THREAD)
  if(WZ_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot be combined")
  endif()
  # Asio uses thread fences, which ThreadSanitizer does not model; its handlers run on one thread
  # in the service, so the warning about them says nothing about this code.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
  add_link_options(-fsanitize=thread)
endif()

if(WZ_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Fuzz targets need clang (use the 'fuzz' preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
