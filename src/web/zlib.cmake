# zlib for the web edition, compiled from Debian's source package, which
# scripts/web-sources.sh unpacks into TESSARA_WEB_SOURCES (never the repository).
set(TESSARA_WEB_SOURCES "" CACHE PATH "Folder holding the unpacked third-party sources (zlib/)")
set(zlib_dir ${TESSARA_WEB_SOURCES}/zlib)
if(NOT EXISTS ${zlib_dir}/zlib.h)
  message(FATAL_ERROR "No zlib source in ${zlib_dir}: run scripts/web.sh, which fetches it")
endif()
add_library(tessara_web_zlib STATIC
  ${zlib_dir}/adler32.c ${zlib_dir}/compress.c ${zlib_dir}/crc32.c ${zlib_dir}/deflate.c
  ${zlib_dir}/inffast.c ${zlib_dir}/inflate.c ${zlib_dir}/inftrees.c ${zlib_dir}/trees.c
  ${zlib_dir}/uncompr.c ${zlib_dir}/zutil.c)
target_include_directories(tessara_web_zlib SYSTEM PUBLIC ${zlib_dir})
# Third-party code: its own warnings are not ours to mend.
target_compile_options(tessara_web_zlib PRIVATE -w)
add_library(ZLIB::ZLIB ALIAS tessara_web_zlib)
